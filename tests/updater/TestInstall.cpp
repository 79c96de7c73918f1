// The updater's files: paths in its folder and the copy over Quillory's executable.
#include "support/Files.h"
#include "updater/CopyProgram.h"
#include "updater/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks that InFolder joins a folder and a file name, and that a failed CopyProgramOver leaves
// the target and the backup as they were.
class TestInstall : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void inFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        // A folder that already ends in a separator gets none added, while other folders are
        // joined with "/", even a backslash path.
        QTest::newRow("drive root") << u"C:\\"_s << u"C:\\bak.exe"_s;
        QTest::newRow("root") << u"/"_s << u"/bak.exe"_s;
        QTest::newRow("folder") << u"/opt/quillory"_s << u"/opt/quillory/bak.exe"_s;
        QTest::newRow("folder with blanks") << u"C:\\My Tools"_s << u"C:\\My Tools/bak.exe"_s;
    }
    void inFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QCOMPARE(updater::InFolder(folder, u"bak.exe"_s), path);
    }

    void failedCopyLeavesTheOldExecutable() {
        QTemporaryDir folder;
        const QString backup = folder.filePath(u"bak"_s);
        QVERIFY(testing::WriteBytes(backup, "the new program"));
        // A name that cannot be replaced: a folder with a file in it.
        const QString program = folder.filePath(u"Quillory"_s);
        // A non-empty folder under the program's name makes the copy fail.
        QVERIFY(QDir(folder.path()).mkpath(u"Quillory/in use"_s));
        QVERIFY(!updater::CopyProgramOver(backup, program));
        QVERIFY(QFileInfo(program).isDir());
        QCOMPARE(testing::ReadBytes(backup), QByteArray("the new program"));
        // Only the backup is left as a file, so the failed copy leaves no partial or temporary
        // file behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"bak"_s});
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "TestInstall.moc"
