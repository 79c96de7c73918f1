// The start-up and the manual upgrade check against the sandbox's vendor: the questions, the
// signed updater download and the hand-over.
#include "support/Files.h"
#include "support/RecordingFrontend.h"
#include "support/ReleaseKeys.h"
#include "support/SandboxServer.h"
#include "upgrade/ProgramFiles.h"
#include "upgrade/UpgradeCheck.h"
#include "web/ExecutableNames.h"
#include "web/Network.h"
#include "web/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using upgrade::CheckResult;

namespace {

const QString UpdaterAddress = u"http://soft.quillory.com/soft/torvane/parvel.jpg"_s;
const QString Failed = u"升级失败,尝试退出软件重来"_s;
// An updater in the folder that nobody signed.
const QByteArray UnsignedUpdater = "#!/bin/sh\nexit 0\n";

// File names in one order on every system: "parvel.exe" sorts after "parvel-arguments.txt".
QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

} // namespace

class TestUpgradeCheck : public QObject {
    Q_OBJECT

private:
    std::optional<QTemporaryDir> m_folder;

    QString file(const QString& name) const { return m_folder->filePath(name); }
    QStringList folderFiles() const {
        return Sorted(QDir(m_folder->path()).entryList(QDir::Files));
    }

private Q_SLOTS:
    void initTestCase() {
        web::SetWaitLimits({300ms, 300ms});
        testing::TrustSandboxKey();
    }

    void init() {
        // Blanks in the folder name must not matter to the start of the updater.
        m_folder.emplace(QDir::tempPath() + u"/upgrade check XXXXXX"_s);
        QVERIFY(m_folder->isValid());
        web::SetProgramFolder(m_folder->path());
    }
    void cleanup() { web::SetProgramFolder({}); }

    void startupQuestion_data() {
        QTest::addColumn<QString>("announced");
        QTest::addColumn<bool>("asked");
        QTest::newRow("newer") << u"2.3"_s << true;
        QTest::newRow("rounded up to newer") << u"2.25"_s << true;
        QTest::newRow("the same") << u"2.2"_s << false;
        QTest::newRow("older") << u"1.9"_s << false;
        QTest::newRow("not a number") << u"abc"_s << false;
        QTest::newRow("too large to format") << u"1e308"_s << false;
        QTest::newRow("beyond any version") << u"10000"_s << false;
        QTest::newRow("negative") << u"-3"_s << false;
    }
    void startupQuestion() {
        QFETCH(QString, announced);
        QFETCH(bool, asked);
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(announced));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        const CheckResult result = upgrade::RunStartupCheck({}, frontend);
        QCOMPARE(frontend.questions,
                 asked ? QStringList{u"已有最新版本,请下载更新"_s} : QStringList());
        QCOMPARE(result, asked ? CheckResult::Declined : CheckResult::NoUpgrade);
        // Cancel downloads nothing.
        QVERIFY(!sandbox.requestedAddresses().contains(UpdaterAddress));
        QVERIFY(!QFile::exists(upgrade::UpdaterPath()));
    }

    void manualQuestion_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QStringList>("questions");
        const QByteArray head(9, '\0');
        QTest::newRow("newer announced")
            << head + "2.2   " << u"2.3"_s
            << QStringList{u"最新版本是：2.3，需要升级，是否现在升级？"_s};
        QTest::newRow("the same announced")
            << head + "2.3   " << u"2.3"_s
            << QStringList{u"现在已是最新版本：2.3，是否需要强制升级？"_s};
        QTest::newRow("version file not a number")
            << head + "2.3   " << u"none"_s
            << QStringList{u"现在已是最新版本：，是否需要强制升级？"_s};
        QTest::newRow("version file too large")
            << head + "2.3   " << u"1e308"_s
            << QStringList{u"现在已是最新版本：，是否需要强制升级？"_s};
        QTest::newRow("nothing recorded") << head + "      " << u"2.3"_s << QStringList();
    }
    void manualQuestion() {
        QFETCH(QByteArray, record);
        QFETCH(QString, announced);
        QFETCH(QStringList, questions);
        QVERIFY(testing::WriteBytes(file(u"tb.dat"_s), record));
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(announced));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        const CheckResult result = upgrade::RunManualCheck({}, frontend);
        QCOMPARE(frontend.questions, questions);
        // A question answered Cancel stops; without one the updater is fetched and started.
        QCOMPARE(result, questions.isEmpty() ? CheckResult::HandedOver : CheckResult::Declined);
        QCOMPARE(QFile::exists(upgrade::UpdaterPath()), questions.isEmpty());
        QCOMPARE(testing::ReadBytes(file(u"tb.dat"_s)), record);
        if (questions.isEmpty()) {
            QTRY_VERIFY(QFile::exists(file(u"parvel-arguments.txt"_s)));
        }
    }

    void missingRecordIsCreatedAndNothingAsked() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        QCOMPARE(upgrade::RunManualCheck({}, frontend), CheckResult::HandedOver);
        QVERIFY(frontend.questions.isEmpty());
        QVERIFY(QFile::exists(file(u"tb.dat"_s)));
        QCOMPARE(QFileInfo(file(u"tb.dat"_s)).size(), 0);
        // The updater was started, and has written down its arguments before the folder goes.
        QTRY_VERIFY(QFile::exists(file(u"parvel-arguments.txt"_s)));
    }

    void signedUpdaterIsStoredAsSentAndStarted() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        frontend.answers.enqueue(true);
        QCOMPARE(upgrade::RunStartupCheck({}, frontend), CheckResult::HandedOver);
        QVERIFY(frontend.messages.isEmpty());
        const QFileInfo updater(upgrade::UpdaterPath());
        QCOMPARE(updater.fileName(), QString::fromUtf16(web::UpdaterFileName));
        QVERIFY(updater.isExecutable());
        QVERIFY(testing::ReadBytes(updater.filePath()).contains("stand-in for parvel 2.3"));
        // Started in the program folder and told the version the user accepted.
        QTRY_COMPARE(testing::ReadBytes(file(u"parvel-arguments.txt"_s)),
                     QByteArray("--accepted-version 2.3\n"));
        QCOMPARE(folderFiles(), Sorted({updater.fileName(), u"parvel-arguments.txt"_s}));
    }

    void refusedUpdaterStoresNothing_data() { testing::AddRefusedDownloadRows(); }
    void refusedUpdaterStoresNothing() {
        QFETCH(QString, downloads);
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s, downloads));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        frontend.answers.enqueue(true);
        QCOMPARE(upgrade::RunStartupCheck({}, frontend), CheckResult::DownloadFailed);
        QCOMPARE(frontend.messages, QStringList{Failed});
        QVERIFY(sandbox.requestedAddresses().contains(UpdaterAddress));
        QVERIFY(QDir(m_folder->path()).entryList(QDir::Files).isEmpty());
    }

    void untrustedKeyRefusesTheUpdater() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        qunsetenv("QUILLORY_RELEASE_KEY"); // the built-in vendor key signed nothing here
        testing::RecordingFrontend frontend;
        frontend.answers.enqueue(true);
        const CheckResult result = upgrade::RunStartupCheck({}, frontend);
        testing::TrustSandboxKey();
        QCOMPARE(result, CheckResult::DownloadFailed);
        QCOMPARE(frontend.messages, QStringList{Failed});
        QVERIFY(!QFile::exists(upgrade::UpdaterPath()));
    }

    void unsignedUpdaterInTheFolderIsReplacedByTheSignedDownload() {
        QVERIFY(writeUnsignedUpdater());
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        frontend.answers.enqueue(true);
        QCOMPARE(upgrade::RunStartupCheck({}, frontend), CheckResult::HandedOver);
        QVERIFY(sandbox.requestedAddresses().contains(UpdaterAddress));
        QVERIFY(testing::ReadBytes(upgrade::UpdaterPath()).contains("stand-in for parvel 2.3"));
        QVERIFY(QFileInfo(upgrade::UpdaterPath()).isExecutable());
        // The download was started, and nothing else is left.
        QTRY_VERIFY(QFile::exists(file(u"parvel-arguments.txt"_s)));
        QCOMPARE(folderFiles(),
                 Sorted({QString::fromUtf16(web::UpdaterFileName), u"parvel-arguments.txt"_s}));
    }

    void tamperedDownloadStartsNoUpdaterInTheFolder() {
        QVERIFY(writeUnsignedUpdater());
        const testing::SandboxServer sandbox(
            testing::UpgradeSandboxOptions(u"2.3"_s, u"tampered"_s));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        frontend.answers.enqueue(true);
        QCOMPARE(upgrade::RunStartupCheck({}, frontend), CheckResult::DownloadFailed);
        QCOMPARE(frontend.messages, QStringList{Failed});
        QCOMPARE(testing::ReadBytes(upgrade::UpdaterPath()), UnsignedUpdater);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files),
                 QStringList{QString::fromUtf16(web::UpdaterFileName)});
    }

private:
    static bool writeUnsignedUpdater() {
        return testing::WriteBytes(upgrade::UpdaterPath(), UnsignedUpdater) &&
               QFile::setPermissions(upgrade::UpdaterPath(),
                                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_GUILESS_MAIN(TestUpgradeCheck)
#include "TestUpgradeCheck.moc"
