// Picture sizes from header bytes, and which stored pictures are too large to mark.
#include "PictureFixtures.h"
#include "images/PictureSize.h"

#include <QTemporaryDir>
#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;
using fixtures::EncodedPicture;
using fixtures::SolidPicture;

namespace {

// A JPEG segment: marker, big-endian length (which counts itself), payload.
QByteArray Segment(char marker, const QByteArray& payload) {
    // The two length bytes count themselves, so a 4-byte payload gives a length of 6. The length
    // is split into a high byte and then a low byte.
    const int length = int(payload.size()) + 2;
    return QByteArray("\xFF") + marker + char(length >> 8) + char(length & 0xFF) + payload;
}

// The JPEG with extra bytes right after its start-of-image marker.
QByteArray InsertedAfterStart(const QByteArray& jpeg, const QByteArray& inserted) {
    // Keeping the first two bytes puts the inserted segments before every segment the encoder
    // wrote.
    return jpeg.left(2) + inserted + jpeg.mid(2);
}

// Sets only the "BM" signature and the little-endian 32-bit width and height at bytes 18 and 22.
// Every other byte stays zero.
QByteArray BitmapHeader(quint32 width, quint32 height) {
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    for (int i = 0; i < 4; ++i) {
        bytes[18 + i] = char(width >> (8 * i) & 0xFF);
        bytes[22 + i] = char(height >> (8 * i) & 0xFF);
    }
    return bytes;
}

// Writes a fixed 4-byte signature, the height as a little-endian 16-bit value at byte 312 and the
// width the same way at byte 314. The rest is zero.
QByteArray MetafileHeader(int width, int height) {
    QByteArray bytes(400, '\0');
    bytes[0] = char(0xD7);
    bytes[1] = char(0xCD);
    bytes[2] = char(0xC6);
    bytes[3] = char(0x9A);
    bytes[312] = char(height & 0xFF);
    bytes[313] = char(height >> 8);
    bytes[314] = char(width & 0xFF);
    bytes[315] = char(width >> 8);
    return bytes;
}

// Appends zero bytes up to size. The size must not be below bytes.size().
QByteArray Padded(QByteArray bytes, qsizetype size) {
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

} // namespace

class TestPictureSize : public QObject {
    Q_OBJECT

private:
    // Holds every fixture file. Table rows reuse the name "picture", so each row writes to the
    // same path.
    QTemporaryDir m_folder;

    // A write that fails ends the test program inside WriteFixture.
    QString write(const QString& name, const QByteArray& bytes) {
        return fixtures::WriteFixture(m_folder, name, bytes);
    }

private Q_SLOTS:
    void pictureSize_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");

        const QByteArray jpeg = EncodedPicture(SolidPicture(321, 123, qRgb(10, 20, 30)), "jpeg");
        QTest::newRow("jpeg") << jpeg << 321 << 123;
        // A progressive encoding must give the same size as a baseline one.
        QTest::newRow("progressive jpeg")
            << EncodedPicture(SolidPicture(77, 66, qRgb(1, 2, 3)), "jpeg", 80, true) << 77 << 66;
        // A comment whose text looks like a frame header must be skipped by its length.
        const QByteArray fakeFrame("\xFF\xC0\x00\x11\x08\x00\x05\x00\x07", 9);
        // The APP1 payload is all 0xFF bytes, so only the segment lengths, not a scan for markers,
        // lead the reader to the real frame header.
        QTest::newRow("frame header after a comment and an APP1 segment")
            << InsertedAfterStart(jpeg, Segment('\xFE', "note " + fakeFrame) +
                                            Segment('\xE1', QByteArray(300, '\xFF')))
            << 321 << 123;
        // Dropping the segment's own leading 0xFF leaves three fill bytes before the comment
        // marker.
        QTest::newRow("fill bytes before a marker")
            << InsertedAfterStart(jpeg, QByteArray("\xFF\xFF\xFF") + Segment('\xFE', "x").mid(1))
            << 321 << 123;
        // The segments end with no frame header, so the size reads as 0 by 0.
        QTest::newRow("jpeg without a frame header")
            << jpeg.left(2) + Segment('\xE0', QByteArray(14, 'j')) + Segment('\xFE', "end") << 0
            << 0;
        // The length field claims far more bytes than follow, and the size reads as 0 by 0 rather
        // than from past the end.
        QTest::newRow("segment running past the end")
            << jpeg.left(2) + "\xFF\xE0\x7F\xFF" << 0 << 0;

        const QByteArray gif = fixtures::GifBytes(37, 19, qRgb(0, 0, 255));
        QTest::newRow("gif") << gif << 37 << 19;
        // A width of 300 needs both bytes of the GIF's little-endian 16-bit field.
        QTest::newRow("gif, 16-bit fields")
            << fixtures::GifBytes(300, 2, qRgb(0, 0, 255)) << 300 << 2;

        QTest::newRow("bmp") << EncodedPicture(SolidPicture(1200, 800, qRgb(5, 5, 5)), "bmp")
                             << 1200 << 800;
        // 70000 is over 65535, so the width must be read as 32 bits.
        QTest::newRow("bmp wider than 16 bits") << BitmapHeader(70000, 3) << 70000 << 3;
        QTest::newRow("bmp, high word of the width set")
            << BitmapHeader(0x00380004, 3) << 0x00380004 << 3;
        // A negative height marks a top-down bitmap, and the absolute value 3 is expected.
        QTest::newRow("top-down bmp") << BitmapHeader(4, quint32(-3)) << 4 << 3;
        // The absolute value of 0x80000000 does not fit in an int, so the height is capped at the
        // int maximum.
        QTest::newRow("top-down bmp, lowest height")
            << BitmapHeader(4, 0x80000000u) << 4 << std::numeric_limits<int>::max();
        QByteArray os2 = BitmapHeader(0x00020005, 0);
        // Byte 14 set to 12 selects the layout named in the row, where width and height are 16-bit
        // at bytes 18 and 20. 0x00020005 therefore reads as 5 wide and 2 high.
        os2[14] = 12;
        QTest::newRow("OS/2 bmp, 16-bit fields") << os2 << 5 << 2;

        QTest::newRow("icon") << EncodedPicture(SolidPicture(48, 32, qRgb(9, 9, 9)), "ico") << 48
                              << 32;
        QTest::newRow("metafile") << MetafileHeader(640, 480) << 640 << 480;

        // A PNG is not measured, and neither is anything else unrecognised, short or empty: all
        // give 0 by 0.
        QTest::newRow("png") << EncodedPicture(SolidPicture(50, 40, qRgb(9, 9, 9)), "png") << 0
                             << 0;
        QTest::newRow("text") << QByteArray("<html>not a picture</html>") << 0 << 0;
        QTest::newRow("two bytes") << QByteArray("BM") << 0 << 0;
        QTest::newRow("empty") << QByteArray() << 0 << 0;
    }
    void pictureSize() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, width);
        QFETCH(int, height);
        const images::PictureDimensions size = images::PictureSize(write(u"picture"_s, bytes));
        QCOMPARE(size.width, width);
        QCOMPARE(size.height, height);
        // Kilobytes is always the file's byte count divided by 1024, even when the dimensions are
        // 0.
        QCOMPARE(size.kilobytes, double(bytes.size()) / 1024.0);
    }

    void pictureSize_fixturesAreRealPictures() {
        // The hand-made GIF and the edited JPEG must be pictures a decoder accepts, or the
        // table above would only test invented bytes.
        const QString gif = write(u"real.gif"_s, fixtures::GifBytes(37, 19, qRgb(0, 0, 255)));
        const QImage decoded(gif);
        QCOMPARE(decoded.size(), QSize(37, 19));
        // The far corner having the colour shows that the clear-code scheme coded every pixel.
        QCOMPARE(decoded.pixel(36, 18), qRgb(0, 0, 255));

        const QByteArray jpeg = EncodedPicture(SolidPicture(321, 123, qRgb(10, 20, 30)), "jpeg");
        const QString edited =
            write(u"edited.jpg"_s, InsertedAfterStart(jpeg, Segment('\xFE', QByteArray(10, 'c'))));
        // A decoder still reads the edited JPEG at full size, so an inserted segment is a valid
        // change.
        QCOMPARE(QImage(edited).size(), QSize(321, 123));
    }

    // A missing file reads as zero in all three fields.
    void pictureSize_missingFile() {
        const images::PictureDimensions size =
            images::PictureSize(m_folder.filePath(u"missing.jpg"_s));
        QCOMPARE(size.width, 0);
        QCOMPARE(size.height, 0);
        QCOMPARE(size.kilobytes, 0.0);
    }

    void isLargePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("large");

        const auto jpeg = [](int width, int height) {
            // The low quality keeps a 1000 by 1000 encoding small enough for Padded to grow it to
            // 999 KB.
            return EncodedPicture(SolidPicture(width, height, qRgb(90, 90, 90)), "jpeg", 30);
        };
        const QByteArray png = EncodedPicture(SolidPicture(10, 10, qRgb(9, 9, 9)), "png");

        QTest::newRow("1200 by 800") << u"a.jpg"_s << jpeg(1200, 800) << true;
        // A picture exactly 1000 by 1000 and under 1000 KB is not large.
        QTest::newRow("1000 by 1000, 999 KB")
            << u"a.jpg"_s << Padded(jpeg(1000, 1000), 999 * 1024) << false;
        // One pixel past 1000 in either direction is enough.
        QTest::newRow("1001 wide") << u"a.jpg"_s << jpeg(1001, 1000) << true;
        QTest::newRow("1001 high") << u"a.jpg"_s << jpeg(1000, 1001) << true;
        QTest::newRow("bmp 1001 wide")
            << u"a.bmp"_s << EncodedPicture(SolidPicture(1001, 2, qRgb(1, 1, 1)), "bmp") << true;
        QTest::newRow("gif 1001 high")
            << u"a.gif"_s << fixtures::GifBytes(2, 1001, qRgb(1, 1, 1)) << true;

        // A PNG reads 0 by 0, so only its file size can make it large.
        QTest::newRow("png of 1000 KB") << u"a.png"_s << Padded(png, 1000 * 1024) << false;
        // 1000 × 1024 bytes is not large; one byte more is.
        QTest::newRow("png over 1000 KB") << u"a.png"_s << Padded(png, 1000 * 1024 + 1) << true;

        // The extension is matched without regard to case.
        QTest::newRow("upper-case extension") << u"A.JPG"_s << jpeg(1200, 800) << true;
        QTest::newRow("jpeg extension") << u"a.jpeg"_s << jpeg(1200, 800) << true;
        // Extensions ".tbi" and ".ico", and a name without a dot, are never large, whatever their
        // content.
        QTest::newRow("stored list picture") << u"a.tbi"_s << jpeg(1200, 800) << false;
        QTest::newRow("icon extension") << u"a.ICO"_s << jpeg(1200, 800) << false;
        QTest::newRow("no extension") << u"ajpg"_s << jpeg(1200, 800) << false;
        // Names holding "tongji" or "cnzz" are skipped even though their content is large.
        QTest::newRow("counter image") << u"tongji.jpg"_s << jpeg(1200, 800) << false;
        QTest::newRow("counter host") << u"c.cnzz.com.jpg"_s << jpeg(1200, 800) << false;
        // The counter-name match is case-sensitive, so upper-case letters are checked as normal.
        QTest::newRow("counter mark in other letters")
            << u"TONGJI.jpg"_s << jpeg(1200, 800) << true;
    }
    void isLargePicture() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, large);
        QCOMPARE(images::IsLargePicture(write(name, bytes)), large);
    }

    void isLargePicture_noFile() {
        // A missing path, an empty one and one of spaces all answer false.
        QVERIFY(!images::IsLargePicture(m_folder.filePath(u"missing.jpg"_s)));
        QVERIFY(!images::IsLargePicture(QString()));
        QVERIFY(!images::IsLargePicture(u"    "_s));
    }
};

QTEST_MAIN(TestPictureSize)
#include "TestPictureSize.moc"
