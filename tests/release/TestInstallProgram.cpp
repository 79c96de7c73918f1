// Putting a checked program file in place.
#include "release/ExecutableNames.h"
#include "release/InstallProgram.h"
#include "release/UpgradeFiles.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Windows tells an executable by its name.
const QString ProgramName = QString::fromUtf16(release::ProgramFileName);

#ifdef Q_OS_WIN
constexpr bool FilesInUseStay = true;
#else
constexpr bool FilesInUseStay = false;
#endif

} // namespace

class TestInstallProgram : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oldProgramReplaced() {
        QTemporaryDir folder;
        const QString program = folder.filePath(ProgramName);
        QVERIFY(testing::WriteBytes(program, "old program"));
        QVERIFY(testing::WriteBytes(release::UnfinishedPath(program), "the new program"));
        QVERIFY(release::InstallProgram(release::UnfinishedPath(program), program));
        QCOMPARE(testing::ReadBytes(program), QByteArray("the new program"));
        QVERIFY(QFileInfo(program).isExecutable());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{ProgramName});
    }

    // A program that still runs from the old file keeps it whole: the new one takes the name
    // by a rename, never by writing into the old file. Windows replaces no file in use at all
    // (the updater waits for Quillory to end first): there the old file stays as it was.
    void oldFileInUseKeptWhole() {
        QTemporaryDir folder;
        const QString program = folder.filePath(ProgramName);
        QVERIFY(testing::WriteBytes(program, "old program"));
        QFile running(program);
        QVERIFY(running.open(QIODevice::ReadOnly));
        QVERIFY(testing::WriteBytes(release::UnfinishedPath(program), "the new program"));
        const bool installed = release::InstallProgram(release::UnfinishedPath(program), program);
        QCOMPARE(running.readAll(), QByteArray("old program"));
        QCOMPARE(installed, !FilesInUseStay);
        QCOMPARE(testing::ReadBytes(program),
                 QByteArray(installed ? "the new program" : "old program"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{ProgramName});
    }

    void failedInstallLeavesNothingUnfinished() {
        QTemporaryDir folder;
        const QString program = folder.filePath(ProgramName);
        // A name that cannot be replaced: a folder with a file in it.
        QVERIFY(QDir(program).mkpath(u"in use"_s));
        QVERIFY(testing::WriteBytes(release::UnfinishedPath(program), "the new program"));
        QVERIFY(!release::InstallProgram(release::UnfinishedPath(program), program));
        QVERIFY(QFileInfo(program).isDir());
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInstallProgram)
#include "TestInstallProgram.moc"
