// Joining paths, the program folder and the test for an existing file.
#include "web/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPaths : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each expected path is a.txt joined to the row's folder, so only the folder changes from row
    // to row.
    void joinPath_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("joined");
        // One native form throughout, whichever separators the folder came with.
        QTest::newRow("folder") << u"/data/tool"_s
                                << QDir::toNativeSeparators(u"/data/tool/a.txt"_s);
        QTest::newRow("root") << u"/"_s << QDir::toNativeSeparators(u"/a.txt"_s);
        // The folder already ends in a separator, so the join adds no second backslash before
        // a.txt.
        QTest::newRow("drive root") << u"D:\\"_s << u"D:\\a.txt"_s;
        // A null folder gives the bare file name, with no separator in front.
        QTest::newRow("no folder") << QString() << u"a.txt"_s;
    }
    void joinPath() {
        QFETCH(QString, folder);
        QFETCH(QString, joined);
        QCOMPARE(web::JoinPath(folder, u"a.txt"_s), joined);
    }

    void programFile_isInTheFolderSet() {
        QTemporaryDir home;
        web::SetProgramFolder(home.path());
        const QString file = web::ProgramFile(u"re.txt"_s);
        const QString folder = web::ProgramFolder();
        // The folder is cleared before any check, since a failing QCOMPARE returns from the slot
        // and would otherwise leave the temporary folder set for the tests that follow.
        web::SetProgramFolder(QString());
        // The folder comes back in native separators, and a program file is that folder joined
        // with the name.
        QCOMPARE(folder, QDir::toNativeSeparators(home.path()));
        QCOMPARE(file, web::JoinPath(home.path(), u"re.txt"_s));
        QVERIFY(web::ProgramFolder() != folder);
    }

    void fileExists() {
        QTemporaryDir folder;
        QFile file(folder.filePath(u"here.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The file was created and closed above, so it exists on disk; a missing name and the
        // folder itself both count as no file.
        QVERIFY(web::FileExists(file.fileName()));
        QVERIFY(!web::FileExists(folder.filePath(u"missing.txt"_s)));
        QVERIFY(!web::FileExists(folder.path())); // a folder is no file
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "TestPaths.moc"
