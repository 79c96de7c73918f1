// The start-up and the manual upgrade check against the sandbox's vendor: the questions, the
// signed updater download and the hand-over.
#include "release/ExecutableNames.h"
#include "release/Version.h"
#include "support/Files.h"
#include "support/RecordingFrontend.h"
#include "support/ReleaseKeys.h"
#include "support/SandboxServer.h"
#include "upgrade/ProgramFiles.h"
#include "upgrade/UpgradeCheck.h"
#include "web/Network.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using upgrade::CheckResult;

namespace {

// The sandbox records each address it is asked for; tests check whether this one appears in
// requestedAddresses() to tell whether the updater was downloaded at all.
const QString UpdaterAddress = u"http://soft.quillory.com/soft/torvane/parvel.jpg"_s;
// The one message the frontend should receive when an upgrade the user agreed to cannot be
// completed: a refused or tampered download, an untrusted key, or a release that would go back.
const QString Failed = u"升级失败,尝试退出软件重来"_s;
// An updater in the folder that nobody signed.
const QByteArray UnsignedUpdater = "#!/bin/sh\nexit 0\n";

// File names in one order on every system: "parvel.exe" sorts after "parvel-arguments.txt".
QStringList Sorted(QStringList names) {
    // QStringList::sort compares character codes, and '-' has a lower code than '.', so both sides
    // of a folder comparison come out in the same order no matter how the folder listing was
    // ordered.
    names.sort();
    return names;
}

} // namespace

// Every slot runs against a fresh temporary folder made in init(), a SandboxServer that announces
// a version and serves the updater, and a RecordingFrontend that records questions and messages
// and hands out any queued answers. When no answer is queued, a question counts as answered
// Cancel.
class TestUpgradeCheck : public QObject {
    Q_OBJECT

private:
    // Held in an optional so that init() can emplace a new directory before each test; emplacing
    // destroys the previous QTemporaryDir, which removes its folder.
    std::optional<QTemporaryDir> m_folder;

    QString file(const QString& name) const { return m_folder->filePath(name); }
    // The place where upgrade::UpdaterPath puts the updater inside the test folder; the tests
    // check whether it exists, what it holds and whether it is executable.
    QString updaterPath() const { return upgrade::UpdaterPath(m_folder->path()); }
    // Only regular files are listed, and they are sorted so the list can be compared with a sorted
    // expectation.
    QStringList folderFiles() const {
        return Sorted(QDir(m_folder->path()).entryList(QDir::Files));
    }

private Q_SLOTS:
    // Short wait limits keep the refused and failing network cases quick.
    // untrustedKeyRefusesTheUpdater unsets QUILLORY_RELEASE_KEY and then calls TrustSandboxKey
    // again, so later tests still accept the sandbox's signature.
    void initTestCase() {
        web::SetWaitLimits({300ms, 300ms});
        testing::TrustSandboxKey();
    }

    void init() {
        // Blanks in the folder name must not matter to the start of the updater.
        m_folder.emplace(QDir::tempPath() + u"/upgrade check XXXXXX"_s);
        QVERIFY(m_folder->isValid());
    }

    // The rows expect 2.2 to count as the same version. Only a strictly newer announcement is
    // asked about: "2.25" is formatted as 2.3 by rounding half away from zero, so it is asked.
    // Text that is no number, a value too large to format, one beyond any version, and a negative
    // one never lead to a question.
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
    // No answer is queued, so an asked question is declined. The result must then be Declined, or
    // NoUpgrade when nothing was asked, and in either case nothing is downloaded.
    void startupQuestion() {
        QFETCH(QString, announced);
        QFETCH(bool, asked);
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(announced));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        const CheckResult result = upgrade::RunStartupCheck({}, frontend, m_folder->path());
        QCOMPARE(frontend.questions,
                 asked ? QStringList{u"已有最新版本,请下载更新"_s} : QStringList());
        QCOMPARE(result, asked ? CheckResult::Declined : CheckResult::NoUpgrade);
        // Cancel downloads nothing.
        QVERIFY(!sandbox.requestedAddresses().contains(UpdaterAddress));
        QVERIFY(!QFile::exists(updaterPath()));
    }

    // A record is nine bytes followed by a six-character version field, which ReadRecordedVersion
    // reads as bytes 10 to 15. A newer announcement gives the upgrade question. The same version,
    // or an announcement that cannot be read, gives the force question with the version left
    // blank. An empty field gives no question at all.
    void manualQuestion_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QStringList>("questions");
        // Nine zero bytes pad the record so that the version text lands in bytes 10 to 15.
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
        // An empty version field counts as nothing recorded: nothing is asked, and the updater is
        // fetched and started straight away.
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
        const CheckResult result = upgrade::RunManualCheck({}, frontend, m_folder->path());
        QCOMPARE(frontend.questions, questions);
        // A question answered Cancel stops; without one the updater is fetched and started.
        QCOMPARE(result, questions.isEmpty() ? CheckResult::HandedOver : CheckResult::Declined);
        QCOMPARE(QFile::exists(updaterPath()), questions.isEmpty());
        QCOMPARE(testing::ReadBytes(file(u"tb.dat"_s)), record);
        if (questions.isEmpty()) {
            // The updater runs on its own after the hand-over, so the file it writes is polled for
            // with QTRY_VERIFY instead of being checked at once.
            QTRY_VERIFY(QFile::exists(file(u"parvel-arguments.txt"_s)));
        }
    }

    // With no tb.dat at all, the manual check behaves like an empty record: no question, a
    // hand-over, and no tb.dat is created.
    void missingRecordAsksNothingAndStaysMissing() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        QCOMPARE(upgrade::RunManualCheck({}, frontend, m_folder->path()), CheckResult::HandedOver);
        QVERIFY(frontend.questions.isEmpty());
        QVERIFY(!QFile::exists(file(u"tb.dat"_s)));
        // The updater was started, and has written down its arguments before the folder goes.
        QTRY_VERIFY(QFile::exists(file(u"parvel-arguments.txt"_s)));
    }

    // Whatever the user answers, no release older than this program's own version or the one
    // tb.dat records is installed; the same version may be forced again.
    void noUpgradeGoesBack_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("installed");
        const QByteArray head(9, '\0');
        // ProgramVersion is a UTF-16 literal, so it is converted to build the row that announces
        // this program's own version.
        const QString own = QString::fromUtf16(release::ProgramVersion);
        QTest::newRow("older than the recorded version")
            << head + "9.0   " << u"8.9"_s
            << QStringList{u"现在已是最新版本：8.9，是否需要强制升级？"_s} << false;
        QTest::newRow("older than this program, nothing recorded")
            << QByteArray() << u"0.5"_s << QStringList() << false;
        QTest::newRow("version file not a number")
            << head + "9.0   " << u"none"_s
            << QStringList{u"现在已是最新版本：，是否需要强制升级？"_s} << false;
        QTest::newRow("the recorded version forced again")
            << head + "9.0   " << u"9.0"_s
            << QStringList{u"现在已是最新版本：9.0，是否需要强制升级？"_s} << true;
        QTest::newRow("this program's version, nothing recorded")
            << QByteArray() << own << QStringList() << true;
    }
    // A single yes is queued, so any question is accepted. Only the version rule can then stop the
    // install: a refused row must end Failed with the one failure message, must never request the
    // updater, and must leave only tb.dat (if one was written) in the folder.
    void noUpgradeGoesBack() {
        QFETCH(QByteArray, record);
        QFETCH(QString, announced);
        QFETCH(QStringList, questions);
        QFETCH(bool, installed);
        if (!record.isEmpty()) {
            QVERIFY(testing::WriteBytes(file(u"tb.dat"_s), record));
        }
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(announced));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        // When no question is asked, this queued answer is simply left unused.
        frontend.answers.enqueue(true);
        const CheckResult result = upgrade::RunManualCheck({}, frontend, m_folder->path());
        QCOMPARE(frontend.questions, questions);
        QCOMPARE(result, installed ? CheckResult::HandedOver : CheckResult::Failed);
        QCOMPARE(frontend.messages, installed ? QStringList() : QStringList{Failed});
        QCOMPARE(sandbox.requestedAddresses().contains(UpdaterAddress), installed);
        if (installed) {
            QTRY_VERIFY(QFile::exists(file(u"parvel-arguments.txt"_s)));
        } else {
            // A refusal leaves neither an updater nor an arguments file behind.
            QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files),
                     record.isEmpty() ? QStringList() : QStringList{u"tb.dat"_s});
        }
    }

    // The folder the executable runs from takes no file: the user is told why, nothing is fetched.
    void folderThatCannotBeWrittenIsReported() {
        // The path given as the program folder is a regular file, so nothing can be written inside
        // it.
        const QString folder = file(u"not a folder"_s);
        QVERIFY(testing::WriteBytes(folder, "a file"));
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"9.0"_s));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        frontend.answers.enqueue(true);
        // The announced 9.0 is newer, and the queued yes accepts it, so the folder problem is the
        // only reason the check fails.
        QCOMPARE(upgrade::RunStartupCheck({}, frontend, folder), CheckResult::Failed);
        QCOMPARE(frontend.messages.size(), 1);
        const QString message = frontend.messages.constFirst();
        // Only the start of the message is fixed: the text, the folder path and an opening
        // full-width parenthesis. The reason text after it is not fixed.
        QVERIFY2(message.startsWith(u"升级失败,程序所在的文件夹不能写入："_s + folder + u"（"_s) &&
                     message.size() > 30,
                 qPrintable(message));
        QVERIFY(!sandbox.requestedAddresses().contains(UpdaterAddress));
        // The file standing at the folder path keeps its bytes, so the check neither replaced it
        // nor wrote to it.
        QCOMPARE(testing::ReadBytes(folder), QByteArray("a file"));
    }

    // By default the sandbox serves a signed updater whose bytes contain a marker naming 2.3. The
    // file must be stored under UpdaterFileName with its execute permission set, then be started.
    void signedUpdaterIsStoredAsSentAndStarted() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        frontend.answers.enqueue(true);
        QCOMPARE(upgrade::RunStartupCheck({}, frontend, m_folder->path()), CheckResult::HandedOver);
        QVERIFY(frontend.messages.isEmpty());
        const QFileInfo updater(updaterPath());
        QCOMPARE(updater.fileName(), QString::fromUtf16(release::UpdaterFileName));
        QVERIFY(updater.isExecutable());
        QVERIFY(testing::ReadBytes(updater.filePath()).contains("stand-in for parvel 2.3"));
        // Started in its folder, told the version the user accepted and which process to wait for.
        QTRY_COMPARE(testing::ReadBytes(file(u"parvel-arguments.txt"_s)),
                     "--accepted-version 2.3 --wait-for-process " +
                         QByteArray::number(QCoreApplication::applicationPid()) + '\n');
        // Only the updater and its arguments file remain, so the download leaves no temporary
        // files in the folder.
        QCOMPARE(folderFiles(), Sorted({updater.fileName(), u"parvel-arguments.txt"_s}));
    }

    // The rows come from testing::AddRefusedDownloadRows; each gives a downloads value that tells
    // the sandbox how to serve the updater.
    void refusedUpdaterStoresNothing_data() { testing::AddRefusedDownloadRows(); }
    void refusedUpdaterStoresNothing() {
        QFETCH(QString, downloads);
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s, downloads));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        frontend.answers.enqueue(true);
        QCOMPARE(upgrade::RunStartupCheck({}, frontend, m_folder->path()), CheckResult::Failed);
        QCOMPARE(frontend.messages, QStringList{Failed});
        QVERIFY(sandbox.requestedAddresses().contains(UpdaterAddress));
        QVERIFY(QDir(m_folder->path()).entryList(QDir::Files).isEmpty());
    }

    void untrustedKeyRefusesTheUpdater() {
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        // Unset before the check runs, so only the built-in key is available and the sandbox
        // signature cannot be verified.
        qunsetenv("QUILLORY_RELEASE_KEY"); // the built-in vendor key signed nothing here
        testing::RecordingFrontend frontend;
        frontend.answers.enqueue(true);
        const CheckResult result = upgrade::RunStartupCheck({}, frontend, m_folder->path());
        // The sandbox key is trusted again right after the call and before any QCOMPARE, because a
        // failed comparison returns from the slot and would otherwise leave later tests without
        // the key.
        testing::TrustSandboxKey();
        QCOMPARE(result, CheckResult::Failed);
        QCOMPARE(frontend.messages, QStringList{Failed});
        QVERIFY(!QFile::exists(updaterPath()));
    }

    // An executable, unsigned updater is already in the folder. The check still downloads the
    // signed one, puts it in the same place, and starts it.
    void unsignedUpdaterInTheFolderIsReplacedByTheSignedDownload() {
        QVERIFY(writeUnsignedUpdater());
        const testing::SandboxServer sandbox(testing::UpgradeSandboxOptions(u"2.3"_s));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        frontend.answers.enqueue(true);
        QCOMPARE(upgrade::RunStartupCheck({}, frontend, m_folder->path()), CheckResult::HandedOver);
        QVERIFY(sandbox.requestedAddresses().contains(UpdaterAddress));
        QVERIFY(testing::ReadBytes(updaterPath()).contains("stand-in for parvel 2.3"));
        QVERIFY(QFileInfo(updaterPath()).isExecutable());
        // The download was started, and nothing else is left.
        QTRY_VERIFY(QFile::exists(file(u"parvel-arguments.txt"_s)));
        QCOMPARE(folderFiles(),
                 Sorted({QString::fromUtf16(release::UpdaterFileName), u"parvel-arguments.txt"_s}));
    }

    // When the download is tampered with, the existing unsigned updater keeps its bytes and is not
    // started: no arguments file appears, and it is the only file in the folder.
    void tamperedDownloadStartsNoUpdaterInTheFolder() {
        QVERIFY(writeUnsignedUpdater());
        const testing::SandboxServer sandbox(
            testing::UpgradeSandboxOptions(u"2.3"_s, u"tampered"_s));
        QVERIFY(sandbox.started());
        testing::RecordingFrontend frontend;
        frontend.answers.enqueue(true);
        QCOMPARE(upgrade::RunStartupCheck({}, frontend, m_folder->path()), CheckResult::Failed);
        QCOMPARE(frontend.messages, QStringList{Failed});
        QCOMPARE(testing::ReadBytes(updaterPath()), UnsignedUpdater);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files),
                 QStringList{QString::fromUtf16(release::UpdaterFileName)});
    }

private:
    // Returns false when either step fails. The && skips setting the permissions when the write
    // already failed, and the owner execute bit makes the file look like a runnable updater.
    bool writeUnsignedUpdater() const {
        return testing::WriteBytes(updaterPath(), UnsignedUpdater) &&
               QFile::setPermissions(updaterPath(),
                                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// A QCoreApplication without a GUI is enough here; it supplies the event loop that the QTRY macros
// and the network use.
QTEST_GUILESS_MAIN(TestUpgradeCheck)
#include "TestUpgradeCheck.moc"
