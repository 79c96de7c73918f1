// A skin's sources: pictures and numbers from a folder, and the folders that make no skin.
#include "TestPaths.h"
#include "skin/SkinSources.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// All tests share one temporary folder, which init empties before each test.
class TestSkinSources : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    void writeNumbers(const QByteArray& text) {
        QFile file(m_folder.filePath(u"numbers.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    void writePicture(const QString& name, QSize size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(m_folder.filePath(name), "PNG"));
    }

private Q_SLOTS:
    // Deletes the folder and makes it again at the same path, so files from the previous test
    // cannot leak into the next one.
    void init() {
        QDir(m_folder.path()).removeRecursively();
        QDir().mkpath(m_folder.path());
    }

    void picturesAndNumbersBecomeEntries() {
        writePicture(u"CLOSE.png"_s, {26, 20});
        // Covers a comment line, a blank line, hexadecimal, a negative number and a leading zero.
        writeNumbers("# comment\n\nFROMTOP 5\nFORECOLOR 0xFFFFFF\nXOFFSET -3\nZERO 010\n");
        const skin::SkinSourcesResult result = skin::ReadSkinSources(m_folder.path());
        QVERIFY2(result.problem.isEmpty(), qPrintable(result.problem));
        // The entries go through the writer and the reader, so they are checked as a skin file
        // holds them.
        const skin::Skin read = skin::ReadSkin(skin::SkinFileBytes(result.entries));
        QCOMPARE(read.picture(u"CLOSE"_s).size(), QSize(26, 20));
        QCOMPARE(read.number(u"FROMTOP"_s), 5);
        QCOMPARE(read.number(u"FORECOLOR"_s), 0xFFFFFF);
        QCOMPARE(read.number(u"XOFFSET"_s), -3);
        QCOMPARE(read.number(u"ZERO"_s), 10); // decimal, not octal
    }

    // problem is a substring that the reported problem must contain: the file name, or a line
    // number such as ":2:" for the line that repeats a name.
    void foldersThatMakeNoSkin_data() {
        QTest::addColumn<QByteArray>("numbers");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no numbers file") << QByteArray() << QString() << u"numbers.txt"_s;
        QTest::newRow("a word for a number")
            << QByteArray("FROMTOP five\n") << QString() << u":1: expected"_s;
        QTest::newRow("a name twice") << QByteArray("A 1\nA 2\n") << QString() << u":2:"_s;
        QTest::newRow("a PNG that is not one")
            << QByteArray("A 1\n") << u"MAX.png"_s << u"MAX.png: not a PNG"_s;
    }

    void foldersThatMakeNoSkin() {
        QFETCH(QByteArray, numbers);
        QFETCH(QString, picture);
        QFETCH(QString, problem);
        // An empty column means no numbers.txt at all, since init has left the folder empty.
        if (!numbers.isEmpty()) {
            writeNumbers(numbers);
        }
        // A file named as a PNG that holds only text.
        if (!picture.isEmpty()) {
            QFile file(m_folder.filePath(picture));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("text");
        }
        const skin::SkinSourcesResult result = skin::ReadSkinSources(m_folder.path());
        QVERIFY2(result.problem.contains(problem), qPrintable(result.problem));
        // Any problem leaves no entries at all.
        QVERIFY(result.entries.isEmpty());
    }

    // The default skin is built from the repository's sources on every build: they stay whole.
    void defaultSourcesMakeASkin() {
        const skin::SkinSourcesResult result =
            skin::ReadSkinSources(QStringLiteral(QUILLORY_DEFAULT_SKIN_SOURCES));
        QVERIFY2(result.problem.isEmpty(), qPrintable(result.problem));
        QFile built(QStringLiteral(QUILLORY_DEFAULT_SKIN));
        QVERIFY(built.open(QIODevice::ReadOnly));
        // A byte-for-byte comparison, so the built skin must match what its sources give now.
        QCOMPARE(built.readAll(), skin::SkinFileBytes(result.entries));
    }
};

QTEST_GUILESS_MAIN(TestSkinSources)
#include "TestSkinSources.moc"
