// The whole upgrade of an installed program: the vendor announces 2.3, the user agrees, the
// updater is fetched and started beside the executable (not in the program folder --home names),
// waits for the program to end, replaces the executable, records the version and starts the new
// one. quillory-cli stands in for the installed program; the new version is a small script
// that notes its start.
#include "TestPaths.h"
#include "support/Files.h"
#include "support/ReleaseKeys.h"
#include "support/SandboxServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray NewVersion =
    "#!/bin/sh\n"
    "# Quillory 2.3\n"
    "cd \"$(dirname \"$0\")\" && echo 'Quillory 2.3 started' > started.txt\n";

} // namespace

class TestUpgradeEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void installedProgramIsReplacedAndRestarted() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir install(root.filePath(u"Quillory install"_s));
        const QDir vendorFiles(root.filePath(u"overlay/soft.quillory.com/soft/torvane"_s));
        QVERIFY(QDir().mkpath(install.path()) && QDir().mkpath(vendorFiles.path()));
        const QString program = install.filePath(u"Quillory"_s);
        QVERIFY(QFile::copy(QString::fromUtf8(QUILLORY_CLI_PROGRAM), program));

        // The vendor's side: the release signed with the sandbox's key by the release script.
        QVERIFY(testing::WriteBytes(vendorFiles.filePath(u"s_ver.txt"_s), "2.3\n"));
        QVERIFY(testing::WriteBytes(vendorFiles.filePath(u"torvane.jpg"_s), NewVersion));
        QVERIFY(QFile::copy(QString::fromUtf8(QUILLORY_PARVEL_PROGRAM),
                            vendorFiles.filePath(u"parvel.jpg"_s)));
        QCOMPARE(QProcess::execute(QString::fromUtf8(QUILLORY_SIGN_RELEASE),
                                   {testing::SandboxKeyFile(u"secret"_s), u"2.3"_s,
                                    vendorFiles.filePath(u"parvel.jpg"_s),
                                    vendorFiles.filePath(u"torvane.jpg"_s)}),
                 0);
        const testing::SandboxServer sandbox({u"--shops"_s, u"0"_s, u"--big-shop-size"_s, u"1"_s,
                                              u"--overlay"_s, root.filePath(u"overlay"_s)},
                                             false);
        QVERIFY(sandbox.started());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"http_proxy"_s, sandbox.proxyAddress());
        environment.insert(u"QUILLORY_RELEASE_KEY"_s,
                           QString::fromLatin1(testing::SandboxPublicKey()));
        environment.insert(u"PARVEL_UNATTENDED"_s, u"1"_s);
        QProcess quillory;
        quillory.setProcessEnvironment(environment);
        // The program folder elsewhere changes nothing: the executable that runs is replaced.
        const QDir home(root.filePath(u"home"_s));
        quillory.start(program, {u"--home"_s, home.path(), u"upgrade"_s, u"--yes"_s});
        QVERIFY(quillory.waitForFinished(60000));
        const QString out = QString::fromUtf8(quillory.readAllStandardOutput());
        QCOMPARE(quillory.exitCode(), 0);
        QVERIFY2(out.contains(u"Started the updater"_s), qPrintable(out));

        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(install.filePath(u"started.txt"_s)).size() > 0, 30000);
        QCOMPARE(testing::ReadBytes(install.filePath(u"started.txt"_s)),
                 QByteArray("Quillory 2.3 started\n"));
        QCOMPARE(testing::ReadBytes(program), NewVersion);
        QCOMPARE(testing::ReadBytes(install.filePath(u"bak"_s)), NewVersion);
        QCOMPARE(testing::ReadBytes(install.filePath(u"parvel"_s)),
                 testing::ReadBytes(QString::fromUtf8(QUILLORY_PARVEL_PROGRAM)));
        QCOMPARE(testing::ReadBytes(install.filePath(u"tb.dat"_s)), QByteArray(9, '\0') + "2.3   ");
        QCOMPARE(home.entryList(QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestUpgradeEndToEnd)
#include "TestUpgradeEndToEnd.moc"
