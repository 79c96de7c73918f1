// Putting a checked program file in place.
#include "release/InstallProgram.h"
#include "release/UpgradeFiles.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestInstallProgram : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A program that still runs from the old file keeps it whole: the new one takes the name
    // by a rename, never by writing into the old file.
    void oldExecutableKeptUntilTheRename() {
        QTemporaryDir folder;
        const QString program = folder.filePath(u"Quillory"_s);
        QVERIFY(testing::WriteBytes(program, "old program"));
        QFile running(program);
        QVERIFY(running.open(QIODevice::ReadOnly));
        QVERIFY(testing::WriteBytes(release::UnfinishedPath(program), "the new program"));
        QVERIFY(release::InstallProgram(release::UnfinishedPath(program), program));
        QCOMPARE(running.readAll(), QByteArray("old program"));
        QCOMPARE(testing::ReadBytes(program), QByteArray("the new program"));
        QVERIFY(QFileInfo(program).isExecutable());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"Quillory"_s});
    }

    void failedInstallLeavesNothingUnfinished() {
        QTemporaryDir folder;
        const QString program = folder.filePath(u"Quillory"_s);
        // A name that cannot be replaced: a folder with a file in it.
        QVERIFY(QDir(folder.path()).mkpath(u"Quillory/in use"_s));
        QVERIFY(testing::WriteBytes(release::UnfinishedPath(program), "the new program"));
        QVERIFY(!release::InstallProgram(release::UnfinishedPath(program), program));
        QVERIFY(QFileInfo(program).isDir());
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInstallProgram)
#include "TestInstallProgram.moc"
