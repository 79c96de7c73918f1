// Parvel's window driven through its named controls against the sandbox's vendor.
#include "support/Files.h"
#include "support/ReleaseKeys.h"
#include "support/SandboxServer.h"
#include "updater/Fetch.h"
#include "updater/UpdaterWindow.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString ProgramAddress = u"http://soft.quillory.com/soft/torvane/torvane.jpg"_s;

} // namespace

class TestUpdaterWindow : public QObject {
    Q_OBJECT

private:
    std::optional<QTemporaryDir> m_folder;
    std::optional<updater::UpdaterWindow> m_window;
    QStringList m_messages;

    QString file(const QString& name) const { return m_folder->filePath(name); }
    QPushButton* command1() const { return m_window->findChild<QPushButton*>(u"Command1"_s); }
    QGroupBox* frame1() const { return m_window->findChild<QGroupBox*>(u"Frame1"_s); }

private Q_SLOTS:
    void initTestCase() {
        updater::SetWaitLimits({300ms, 300ms});
        testing::TrustSandboxKey();
    }

    void init() {
        m_folder.emplace();
        QVERIFY(m_folder->isValid());
        QVERIFY(testing::WriteBytes(file(u"Quillory"_s), "old program"));
        m_messages.clear();
        m_window.emplace(m_folder->path());
        m_window->setMessageSink([this](const QString& text) { m_messages.append(text); });
        m_window->show();
        QCOMPARE(m_window->windowTitle(), u"软件升级"_s);
        QCOMPARE(command1()->text(), u"软件升级"_s);
        QVERIFY(frame1()->isHidden());
    }
    void cleanup() {
        m_window.reset();
        m_folder.reset();
    }

    void goodDownloadIsInstalled() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.36"_s));
        QVERIFY(sandbox.started());
        // What the window shows while the upgrade runs.
        bool frameShown = false;
        bool buttonEnabled = true;
        QTimer::singleShot(0, this, [&] {
            frameShown = frame1()->isVisible();
            buttonEnabled = command1()->isEnabled();
        });
        command1()->click();
        QVERIFY(frameShown);
        QVERIFY(!buttonEnabled);
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(command1()->text(), u"升级成功，重新启动软件"_s);
        QVERIFY(command1()->isEnabled());
        QVERIFY(frame1()->isHidden());
        const QByteArray program = testing::ReadBytes(file(u"Quillory"_s));
        QVERIFY(program.contains("stand-in for torvane 2.36"));
        QCOMPARE(testing::ReadBytes(file(u"bak"_s)), program);
        QVERIFY(QFileInfo(file(u"Quillory"_s)).isExecutable());
        QCOMPARE(testing::ReadBytes(file(u"tb.dat"_s)), QByteArray(9, '\0') + "2.4   ");
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files),
                 (QStringList{u"bak"_s, u"Quillory"_s, u"tb.dat"_s}));

        // The next click starts Quillory again and ends the updater.
        command1()->click();
        QVERIFY(!m_window->isVisible());
        QTRY_VERIFY(QFile::exists(file(u"torvane-arguments.txt"_s)));
    }

    void refusedDownloadReplacesNothing_data() { testing::AddRefusedDownloadRows(); }
    void refusedDownloadReplacesNothing() {
        QFETCH(QString, downloads);
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s, downloads));
        QVERIFY(sandbox.started());
        command1()->click();
        QCOMPARE(m_messages, QStringList{u"下载失败"_s});
        QVERIFY(sandbox.requestedAddresses().contains(ProgramAddress));
        QCOMPARE(testing::ReadBytes(file(u"Quillory"_s)), QByteArray("old program"));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{u"Quillory"_s});
        QCOMPARE(command1()->text(), u"软件升级"_s);
        QVERIFY(command1()->isEnabled());
        QVERIFY(frame1()->isHidden());
    }

    // Told the version Quillory accepted, the updater takes that release only: a server that now
    // announces an older one, signed as it should be, gets nothing installed.
    void acceptedVersionHoldsAgainstTheVersionFile() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"1.0"_s));
        QVERIFY(sandbox.started());
        m_window.emplace(m_folder->path(), u"2.4"_s);
        m_window->setMessageSink([this](const QString& text) { m_messages.append(text); });
        command1()->click();
        QCOMPARE(m_messages, QStringList{u"下载失败"_s});
        QCOMPARE(testing::ReadBytes(file(u"Quillory"_s)), QByteArray("old program"));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{u"Quillory"_s});

        m_messages.clear();
        m_window.emplace(m_folder->path(), u"1.0"_s);
        m_window->setMessageSink([this](const QString& text) { m_messages.append(text); });
        command1()->click();
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(testing::ReadBytes(file(u"tb.dat"_s)), QByteArray(9, '\0') + "1.0   ");
    }

    void secondClickAfterFailedCopyDownloadsAgain() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        // Quillory's executable cannot be replaced: its name is taken by a folder in use.
        QVERIFY(QFile::remove(file(u"Quillory"_s)));
        QVERIFY(QDir(m_folder->path()).mkpath(u"Quillory/in use"_s));
        command1()->click();
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(command1()->text(), u"软件升级"_s);
        QVERIFY(command1()->isEnabled());
        QVERIFY(testing::ReadBytes(file(u"bak"_s)).contains("stand-in for torvane 2.3"));
        QVERIFY(!QFile::exists(file(u"tb.dat"_s)));

        QVERIFY(QDir(file(u"Quillory"_s)).removeRecursively());
        command1()->click();
        QCOMPARE(command1()->text(), u"升级成功，重新启动软件"_s);
        QCOMPARE(testing::ReadBytes(file(u"Quillory"_s)), testing::ReadBytes(file(u"bak"_s)));
        QCOMPARE(sandbox.requestedAddresses().count(ProgramAddress), 2);
    }
};

QTEST_MAIN(TestUpdaterWindow)
#include "TestUpdaterWindow.moc"
