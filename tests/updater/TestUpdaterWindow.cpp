// Parvel's window driven through its named controls against the sandbox's vendor.
#include "release/ExecutableNames.h"
#include "support/Files.h"
#include "support/ReleaseKeys.h"
#include "support/SandboxServer.h"
#include "updater/Fetch.h"
#include "updater/UpdaterWindow.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString ProgramAddress = u"http://soft.quillory.com/soft/torvane/torvane.jpg"_s;
const QString Program = QString::fromUtf16(release::ProgramFileName);
const QString Backup = QString::fromUtf16(release::BackupFileName);

// A program that runs until it is ended: it waits for input that never comes.
#ifdef Q_OS_WIN
const QString StandInForQuillory = u"cmd"_s;
#else
const QString StandInForQuillory = u"cat"_s;
#endif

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

    void openWindow(const QString& acceptedVersion = {}, qint64 quilloryProcess = 0) {
        m_messages.clear();
        m_window.emplace(m_folder->path(), acceptedVersion, quilloryProcess);
        m_window->setMessageSink([this](const QString& text) { m_messages.append(text); });
        m_window->show();
    }

    /// Clicks the button and waits for the upgrade it starts, on a thread of its own, to end.
    void upgrade() {
        QSignalSpy ended(&*m_window, &updater::UpdaterWindow::upgradeEnded);
        command1()->click();
        QVERIFY(ended.wait(60'000));
    }

private Q_SLOTS:
    void initTestCase() { testing::TrustSandboxKey(); }

    void init() {
        // The sandbox always answers: limits that a busy machine (or wine) does not run into.
        updater::SetWaitLimits({10s, 10s});
        m_folder.emplace();
        QVERIFY(m_folder->isValid());
        QVERIFY(testing::WriteBytes(file(Program), "old program"));
        openWindow();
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
        // The click returns at once, the window showing that the upgrade runs.
        QSignalSpy ended(&*m_window, &updater::UpdaterWindow::upgradeEnded);
        command1()->click();
        QVERIFY(frame1()->isVisible());
        QVERIFY(!command1()->isEnabled());
        QVERIFY(ended.wait(60'000));
        QCOMPARE(ended.takeFirst(), QVariantList{true});
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(command1()->text(), u"升级成功，重新启动软件"_s);
        QVERIFY(command1()->isEnabled());
        QVERIFY(frame1()->isHidden());
        const QByteArray program = testing::ReadBytes(file(Program));
        QVERIFY(program.contains("stand-in for torvane 2.36"));
        QCOMPARE(testing::ReadBytes(file(Backup)), program);
        QVERIFY(QFileInfo(file(Program)).isExecutable());
        QCOMPARE(testing::ReadBytes(file(u"tb.dat"_s)), QByteArray(9, '\0') + "2.4   ");
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files),
                 (QStringList{Backup, Program, u"tb.dat"_s}));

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
        upgrade();
        QCOMPARE(m_messages, QStringList{u"下载失败"_s});
        QVERIFY(sandbox.requestedAddresses().contains(ProgramAddress));
        QCOMPARE(testing::ReadBytes(file(Program)), QByteArray("old program"));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{Program});
        QCOMPARE(command1()->text(), u"软件升级"_s);
        QVERIFY(command1()->isEnabled());
        QVERIFY(frame1()->isHidden());
    }

    // Told the version Quillory accepted, the updater takes that release only: a server that now
    // announces another one, signed as it should be, gets nothing installed.
    void acceptedVersionHoldsAgainstTheVersionFile() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        openWindow(u"2.4"_s);
        upgrade();
        QCOMPARE(m_messages, QStringList{u"下载失败"_s});
        QCOMPARE(testing::ReadBytes(file(Program)), QByteArray("old program"));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{Program});

        openWindow(u"2.3"_s);
        upgrade();
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(testing::ReadBytes(file(u"tb.dat"_s)), QByteArray(9, '\0') + "2.3   ");
    }

    // No release older than this build's version or the one tb.dat records, and no version that
    // is not a number in the accepted range, whether Quillory named it or the version file did
    // (started by hand): refused before anything is fetched.
    void refusedVersionFetchesNothing_data() {
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QByteArray>("record");
        const QByteArray head(9, '\0');
        QTest::newRow("older than the recorded version")
            << u"8.9"_s << QString() << head + "9.0   ";
        QTest::newRow("accepted, older than the recorded version")
            << u"8.9"_s << u"8.9"_s << head + "9.0   ";
        QTest::newRow("older than this build") << u"0.5"_s << QString() << QByteArray();
        QTest::newRow("negative") << u"-1"_s << QString() << QByteArray();
        QTest::newRow("accepted negative") << u"-1"_s << u"-1.0"_s << QByteArray();
        QTest::newRow("not a number") << u"abc"_s << QString() << QByteArray();
        QTest::newRow("beyond any version") << u"10000"_s << QString() << QByteArray();
    }
    void refusedVersionFetchesNothing() {
        QFETCH(QString, announced);
        QFETCH(QString, accepted);
        QFETCH(QByteArray, record);
        if (!record.isEmpty()) {
            QVERIFY(testing::WriteBytes(file(u"tb.dat"_s), record));
        }
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(announced));
        QVERIFY(sandbox.started());
        openWindow(accepted);
        upgrade();
        QCOMPARE(m_messages, QStringList{u"下载失败"_s});
        QVERIFY(!sandbox.requestedAddresses().contains(ProgramAddress));
        QCOMPARE(testing::ReadBytes(file(Program)), QByteArray("old program"));
        QCOMPARE(testing::ReadBytes(file(u"tb.dat"_s)), record);
        QCOMPARE(command1()->text(), u"软件升级"_s);
    }

    // The executable is replaced only once the Quillory that started the updater has ended
    // (Windows refuses to replace a running program's file); here it ends once the new program
    // has been downloaded.
    void replacementWaitsForQuilloryToEnd() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        QProcess quillory;
        quillory.start(StandInForQuillory, {});
        QVERIFY(quillory.waitForStarted());
        updater::SetWaitLimits({10s, 10s, 60s});
        openWindow({}, quillory.processId());
        QByteArray programWhenDownloaded;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (QFile::exists(file(Backup)) && quillory.state() == QProcess::Running) {
                programWhenDownloaded = testing::ReadBytes(file(Program));
                quillory.closeWriteChannel(); // cat ends at the end of its input
            }
        });
        watch.start(1ms);
        upgrade();
        watch.stop();
        QCOMPARE(programWhenDownloaded, QByteArray("old program"));
        QCOMPARE(quillory.state(), QProcess::NotRunning);
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(command1()->text(), u"升级成功，重新启动软件"_s);
        QCOMPARE(testing::ReadBytes(file(Program)), testing::ReadBytes(file(Backup)));
    }

    void quilloryThatDoesNotEndIsReported() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        QProcess quillory;
        quillory.start(StandInForQuillory, {});
        QVERIFY(quillory.waitForStarted());
        updater::SetWaitLimits({10s, 10s, 0ms});
        openWindow({}, quillory.processId());
        upgrade();
        quillory.kill();
        QVERIFY(quillory.waitForFinished());
        QCOMPARE(m_messages, QStringList{u"软件仍在运行，无法替换，请关闭软件后再点击升级"_s});
        QCOMPARE(testing::ReadBytes(file(Program)), QByteArray("old program"));
        QVERIFY(!QFile::exists(file(u"tb.dat"_s)));
        QCOMPARE(command1()->text(), u"软件升级"_s);
        QVERIFY(command1()->isEnabled());
    }

    // Closing while the upgrade waits for Quillory stops it well before the wait's limit: the
    // window closes without a message and nothing is replaced.
    void closingDuringTheUpgradeStopsIt() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        QProcess quillory;
        quillory.start(StandInForQuillory, {});
        QVERIFY(quillory.waitForStarted());
        updater::SetWaitLimits({10s, 10s, 600s});
        openWindow({}, quillory.processId());
        command1()->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file(Backup)), 60'000);
        m_window->close();
        QVERIFY(m_window->isVisible()); // until the upgrade has ended
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 60'000);
        quillory.kill();
        QVERIFY(quillory.waitForFinished());
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(testing::ReadBytes(file(Program)), QByteArray("old program"));
        QVERIFY(!QFile::exists(file(u"tb.dat"_s)));
    }

    void secondClickAfterFailedCopyDownloadsAgain() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        // Quillory's executable cannot be replaced: its name is taken by a folder in use.
        QVERIFY(QFile::remove(file(Program)));
        QVERIFY(QDir(file(Program)).mkpath(u"in use"_s));
        upgrade();
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(command1()->text(), u"软件升级"_s);
        QVERIFY(command1()->isEnabled());
        QVERIFY(testing::ReadBytes(file(Backup)).contains("stand-in for torvane 2.3"));
        QVERIFY(!QFile::exists(file(u"tb.dat"_s)));

        QVERIFY(QDir(file(Program)).removeRecursively());
        upgrade();
        QCOMPARE(command1()->text(), u"升级成功，重新启动软件"_s);
        QCOMPARE(testing::ReadBytes(file(Program)), testing::ReadBytes(file(Backup)));
        QCOMPARE(sandbox.requestedAddresses().count(ProgramAddress), 2);
    }
};

QTEST_MAIN(TestUpdaterWindow)
#include "TestUpdaterWindow.moc"
