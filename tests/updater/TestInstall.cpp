// The updater's files: paths in its folder and the executable's replacement.
#include "support/Files.h"
#include "updater/Install.h"
#include "updater/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestInstall : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void inFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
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

    // A program that still runs from the old file keeps it whole: the new one takes the name
    // by a rename, never by writing into the old file.
    void oldExecutableKeptUntilTheRename() {
        QTemporaryDir folder;
        const QString program = folder.filePath(u"Quillory"_s);
        QVERIFY(testing::WriteBytes(program, "old program"));
        QFile running(program);
        QVERIFY(running.open(QIODevice::ReadOnly));
        QVERIFY(updater::ReplaceWithProgram(program, "the new program"));
        QCOMPARE(running.readAll(), QByteArray("old program"));
        QCOMPARE(testing::ReadBytes(program), QByteArray("the new program"));
        QVERIFY(QFileInfo(program).isExecutable());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"Quillory"_s});
    }

    void failedCopyLeavesTheOldExecutable() {
        QTemporaryDir folder;
        const QString backup = folder.filePath(u"bak"_s);
        QVERIFY(testing::WriteBytes(backup, "the new program"));
        // A name that cannot be replaced: a folder with a file in it.
        const QString program = folder.filePath(u"Quillory"_s);
        QVERIFY(QDir(folder.path()).mkpath(u"Quillory/in use"_s));
        QVERIFY(!updater::CopyProgramOver(backup, program));
        QVERIFY(QFileInfo(program).isDir());
        QCOMPARE(testing::ReadBytes(backup), QByteArray("the new program"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"bak"_s});
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "TestInstall.moc"
