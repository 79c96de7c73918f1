// The skin file: what is written reads back, and anything that is not a whole skin file reads as
// an empty skin.
#include "TestPaths.h"
#include "images/PictureFixtures.h"
#include "skin/SkinFile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Encodes a solid picture of the given size and colour as PNG bytes in memory, for use as a
// picture entry.
QByteArray Png(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Encodes a solid green picture in the named format, so rows can check that a picture stored as
// BMP or JPEG makes the whole file read empty.
QByteArray Encoded(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A skin file holding the entries in the order given, which the writer would sort and merge.
QByteArray EntriesInOrder(const QList<std::pair<QString, skin::SkinEntry>>& entries) {
    // One placeholder name per entry, "A", "B", and so on, only so that the header's count equals
    // entries.size(); their zero values are dropped with everything past the header.
    skin::SkinEntries placeholders;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        placeholders.insert(QString(QChar(char16_t(u'A' + i))), qint32(0));
    }
    QByteArray bytes = skin::SkinFileBytes(placeholders).left(10); // magic, version, count
    for (const auto& [name, entry] : entries) {
        // A file of one entry minus its header leaves that entry's own bytes, so the entries
        // follow in the caller's order and may repeat a name.
        bytes += skin::SkinFileBytes({{name, entry}}).mid(10);
    }
    return bytes;
}

// Two pictures and two numbers, used for the read-back checks and cut or altered to make the
// broken rows.
QByteArray SmallSkin() {
    return skin::SkinFileBytes({{u"TOPLEFT"_s, Png({8, 30}, Qt::blue)},
                                {u"CLOSE"_s, Png({26, 20}, Qt::red)},
                                {u"FROMTOP"_s, qint32(5)},
                                {u"FORECOLOR"_s, qint32(0xFFFFFF)}});
}

} // namespace

class TestSkinFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writtenSkinReadsBack() {
        const skin::Skin read = skin::ReadSkin(SmallSkin());
        QCOMPARE(read.pictures.size(), 2);
        QCOMPARE(read.picture(u"TOPLEFT"_s).size(), QSize(8, 30));
        // Reading a pixel checks that the picture data decoded, not only its size.
        QCOMPARE(read.picture(u"CLOSE"_s).pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(read.number(u"FROMTOP"_s), 5);
        QCOMPARE(read.number(u"FORECOLOR"_s), 0xFFFFFF);
        QVERIFY(read.hasNumber(u"FROMTOP"_s));
    }

    // An absent picture reads null and an absent number reads 0, so only hasNumber tells a missing
    // number from a stored zero.
    void missingEntriesAreEmptyOrZero() {
        const skin::Skin read = skin::ReadSkin(SmallSkin());
        QVERIFY(read.picture(u"MAX"_s).isNull());
        QCOMPARE(read.number(u"ICONSPACE"_s), 0);
        QVERIFY(!read.hasNumber(u"ICONSPACE"_s));
    }

    // Every row is bytes that ReadSkin must turn into an empty skin, with no partial result.
    void notAWholeSkinReadsEmpty_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = SmallSkin();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x89PNG this is no skin at all, only text", 38);
        QTest::newRow("a JPEG") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11);
        // Magic, version and a count of four entries, with none of them following.
        QTest::newRow("header only") << whole.left(10);
        QTest::newRow("cut in a picture") << whole.left(whole.size() / 2);
        QTest::newRow("last byte missing") << whole.chopped(1);
        // A single byte after the last entry is enough to fail, so the reader requires the data to
        // end exactly where the last entry ends.
        QTest::newRow("trailing bytes") << whole + "x";
        QTest::newRow("one bit flipped in the magic")
            << QByteArray(whole).replace(0, 1, QByteArray(1, char(whole.at(0) ^ 1)));

        QByteArray huge = whole.left(10);
        huge += QByteArray("\xFF\xFF\xFF\xF0", 4); // a name claiming 4 GB
        QTest::newRow("huge name length") << huge;
        // A bare ten-byte header whose count no following entry backs.
        QTest::newRow("too many entries") << QByteArray("QSKN\x00\x01\x00\x00\xFF\xFF", 10);
        QTest::newRow("picture that is not a PNG")
            << skin::SkinFileBytes({{u"CLOSE"_s, QByteArray("not a picture")}});
        // One side is one pixel past kMaxPictureSide; the other side is small.
        QTest::newRow("picture too large")
            << skin::SkinFileBytes({{u"TOPMID"_s, Png({skin::kMaxPictureSide + 1, 2}, Qt::red)}});
        // Three 1024 by 1024 pictures, 3,145,728 pixels together, must fail even though each one
        // is written as a separate entry.
        QTest::newRow("pictures too large together")
            << skin::SkinFileBytes({{u"A"_s, Png({1024, 1024}, Qt::red)},
                                    {u"B"_s, Png({1024, 1024}, Qt::red)},
                                    {u"C"_s, Png({1024, 1024}, Qt::red)}});
        QTest::newRow("empty name") << skin::SkinFileBytes({{QString(), qint32(1)}});
        QTest::newRow("a GIF picture")
            << skin::SkinFileBytes({{u"CLOSE"_s, fixtures::GifBytes(4, 4, qRgb(0, 0, 255))}});
        QTest::newRow("a BMP picture")
            << skin::SkinFileBytes({{u"CLOSE"_s, Encoded({4, 4}, "BMP")}});
        QTest::newRow("a JPEG picture")
            << skin::SkinFileBytes({{u"CLOSE"_s, Encoded({4, 4}, "JPEG")}});
        // Built with EntriesInOrder to get past the writer's sorting; entriesInNameOrderRead reads
        // the same helper's output in name order, so only the order makes this row fail.
        QTest::newRow("names out of order")
            << EntriesInOrder({{u"MAX"_s, qint32(1)}, {u"CLOSE"_s, qint32(2)}});
        QTest::newRow("a name twice")
            << EntriesInOrder({{u"CLOSE"_s, qint32(1)}, {u"CLOSE"_s, qint32(2)}});
        // Adds kMaxFileBytes zero bytes, which puts the file past that limit whatever the skin's
        // own size.
        QTest::newRow("file too large") << whole + QByteArray(skin::kMaxFileBytes, '\0');
    }

    void notAWholeSkinReadsEmpty() {
        QFETCH(QByteArray, bytes);
        QVERIFY(skin::ReadSkin(bytes).isEmpty());
    }

    // Shows that the header-splicing helper makes a readable file when its names are sorted.
    void entriesInNameOrderRead() {
        const skin::Skin read =
            skin::ReadSkin(EntriesInOrder({{u"CLOSE"_s, qint32(1)}, {u"MAX"_s, qint32(2)}}));
        QCOMPARE(read.number(u"CLOSE"_s), 1);
        QCOMPARE(read.number(u"MAX"_s), 2);
    }

    // Stored values beyond kMaxNumber read as kMaxNumber with the stored sign; 0xFFFFFF and -40
    // come back unchanged, so a colour and a negative position stay inside the range.
    void numbersClamped_data() {
        QTest::addColumn<qint32>("stored");
        QTest::addColumn<qint32>("read");
        QTest::newRow("lowest") << std::numeric_limits<qint32>::min() << -skin::kMaxNumber;
        QTest::newRow("highest") << std::numeric_limits<qint32>::max() << skin::kMaxNumber;
        QTest::newRow("white") << qint32(0xFFFFFF) << qint32(0xFFFFFF);
        QTest::newRow("negative position") << qint32(-40) << qint32(-40);
    }
    void numbersClamped() {
        QFETCH(qint32, stored);
        QFETCH(qint32, read);
        QCOMPARE(skin::ReadSkin(skin::SkinFileBytes({{u"FROMTOP"_s, stored}})).number(u"FROMTOP"_s),
                 read);
    }

    // A path with no file yet must read as an empty skin before the same path is written and read
    // again.
    void fileOnDisk() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"skin.jss"_s);
        QVERIFY(skin::ReadSkinFile(path).isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(SmallSkin());
        file.close();
        QCOMPARE(skin::ReadSkinFile(path).pictures.size(), 2);
    }

    // The skin the vendor stand-in serves holds every entry the bar and the borders draw with.
    void defaultSkinHoldsEveryEntry() {
        const skin::Skin read = skin::ReadSkinFile(QStringLiteral(QUILLORY_DEFAULT_SKIN));
        const QStringList pictures{
            u"TOPLEFT"_s, u"TOPMID"_s,   u"TOPRIGHT"_s, u"CLOSE"_s,   u"CLOSE2"_s,   u"CLOSE3"_s,
            u"MAX"_s,     u"MAX2"_s,     u"MAX3"_s,     u"RES1"_s,    u"RES2"_s,     u"RES3"_s,
            u"MIN"_s,     u"MIN2"_s,     u"MIN3"_s,     u"ONTOP1"_s,  u"ONTOP3"_s,   u"LEFTTOP"_s,
            u"LEFTMID"_s, u"RIGHTTOP"_s, u"RIGHTMID"_s, u"LEFTBOT"_s, u"RIGHTBOT"_s, u"BOTTOM"_s};
        for (const QString& name : pictures) {
            QVERIFY2(!read.picture(name).isNull(), qPrintable(name));
        }
        // These are checked with hasNumber because number() returns 0 both for a stored zero and
        // for a missing entry.
        for (const QString& name :
             {u"XOFFSET"_s, u"XOFFSET2"_s, u"YOFFSET"_s, u"FROMRIGHT"_s, u"FROMTOP"_s,
              u"ICONSPACE"_s, u"FORECOLOR"_s, u"BackColor"_s, u"PARENTBACKCOLOR"_s}) {
            QVERIFY2(read.hasNumber(name), qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(TestSkinFile)
#include "TestSkinFile.moc"
