// Watermarking stored description pictures in place, and the JPEG writer behind it.
#include "PictureFixtures.h"
#include "images/LoadPicture.h"
#include "images/RenderWatermark.h"
#include "images/SavePicture.h"
#include "images/WatermarkPicture.h"
#include "images/WatermarkPictureFile.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

using namespace Qt::StringLiterals;
using fixtures::EncodedPicture;
using fixtures::SolidPicture;
using images::WatermarkFileResult;
using images::WatermarkMode;
using images::WatermarkSettings;

// Registers the result enum with Qt's meta-type system, so its values can be held in a QVariant.
Q_DECLARE_METATYPE(images::WatermarkFileResult)

namespace {

// Mid grey is far from both colours the tests look for: it differs from white by 127 in each
// channel and from the blue mark by 128 in red, so Near never confuses them.
const QRgb Grey = qRgb(128, 128, 128);

// Picture mode with an opaque blue mark in the centre.
WatermarkSettings BlueMarkSettings() {
    WatermarkSettings settings;
    // Picture mode draws the picture handed to WatermarkPictureFile, here BlueMark, and the tests
    // below expect its blue at the centre.
    settings.mode = WatermarkMode::Picture;
    // Transparency "0" leaves the mark fully opaque, which is why the canvas centre can be
    // compared against pure blue exactly.
    settings.transparency = u"0"_s;
    settings.text = u"M"_s;
    return settings;
}

// Built on the first call and then shared by every later test.
const QImage& BlueMark() {
    static const QImage mark = SolidPicture(40, 40, qRgb(0, 0, 255));
    return mark;
}

// Compares channel by channel with a tolerance of 12, so a stored (4, 6, 250) still counts as blue
// (0, 0, 255); stored files are checked this way and the in-memory canvas exactly.
bool Near(QRgb actual, QRgb expected) {
    const int tolerance = 12; // JPEG is lossy
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance &&
           qAbs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           qAbs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// Reports the format found in the file's bytes and ignores its suffix, so a .BMP rewritten as JPEG
// reports "jpeg".
QByteArray Format(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

} // namespace

class TestWatermarkPictureFile : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole run because it lives as long as the test object, so every test
    // writes under a file name of its own.
    QTemporaryDir m_folder;

    QString write(const QString& name, const QByteArray& bytes) {
        return fixtures::WriteFixture(m_folder, name, bytes);
    }

private Q_SLOTS:
    // Every source is a 120x100 grey picture in one of JPEG, BMP, GIF or ICO, and each must come
    // out as a JPEG file under the same path.
    void marksAndRewritesAsJpeg_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("jpeg") << u"A.JPG"_s
                              << EncodedPicture(SolidPicture(120, 100, Grey), "jpeg", 95);
        QTest::newRow("bmp") << u"B.BMP"_s << EncodedPicture(SolidPicture(120, 100, Grey), "bmp");
        QTest::newRow("gif") << u"C.GIF"_s << fixtures::GifBytes(120, 100, Grey);
        QTest::newRow("icon") << u"D.ICO"_s << EncodedPicture(SolidPicture(120, 100, Grey), "ico");
        // The loader goes by the content, not by the name.
        QTest::newRow("bmp named jpg")
            << u"E.jpg"_s << EncodedPicture(SolidPicture(120, 100, Grey), "bmp");
    }
    void marksAndRewritesAsJpeg() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = write(name, bytes);
        // Receives the marked picture before JPEG encoding, so its pixels can be compared without
        // tolerance.
        QImage canvas;
        QCOMPARE(images::WatermarkPictureFile(path, BlueMarkSettings(), BlueMark(), &canvas),
                 WatermarkFileResult::Rewritten);

        // The content must now be JPEG even where the name still ends in .BMP, .GIF or .ICO.
        QCOMPARE(Format(path), QByteArray("jpeg"));
        const QImage stored(path, "jpeg");
        QCOMPARE(stored.size(), QSize(120, 100));
        // The centre (60, 50) lies inside a 40x40 mark centred in a 120x100 picture and the corner
        // (5, 5) lies outside it; the lossy file is checked with Near, the canvas exactly.
        QVERIFY(Near(stored.pixel(60, 50), qRgb(0, 0, 255)));
        QVERIFY(Near(stored.pixel(5, 5), Grey));
        QCOMPARE(canvas.pixel(60, 50), qRgb(0, 0, 255));
        QCOMPARE(canvas.pixel(5, 5), Grey);
    }

    void transparentPartsBecomeWhite() {
        QImage picture(120, 100, QImage::Format_ARGB32);
        // Every pixel is fully transparent, so the corner shows what transparency is flattened to:
        // white, not black.
        picture.fill(Qt::transparent);
        const QString path = write(u"T.ICO"_s, EncodedPicture(picture, "ico"));
        QImage canvas;
        QCOMPARE(images::WatermarkPictureFile(path, BlueMarkSettings(), BlueMark(), &canvas),
                 WatermarkFileResult::Rewritten);
        QCOMPARE(canvas.pixel(5, 5), qRgb(255, 255, 255));
    }

    void markThatDoesNotFitStillRewrites() {
        // A 30x30 picture cannot hold the 40x40 mark: the canvas stays plain grey, yet the file is
        // still rewritten as JPEG.
        const QString path =
            write(u"small.BMP"_s, EncodedPicture(SolidPicture(30, 30, Grey), "bmp"));
        QImage canvas;
        QCOMPARE(images::WatermarkPictureFile(path, BlueMarkSettings(), BlueMark(), &canvas),
                 WatermarkFileResult::Rewritten);
        QCOMPARE(Format(path), QByteArray("jpeg"));
        QCOMPARE(canvas, SolidPicture(30, 30, Grey));
    }

    void textMode() {
        const QByteArray jpeg = EncodedPicture(SolidPicture(300, 200, Grey), "jpeg", 95);
        const QString path = write(u"text.JPG"_s, jpeg);
        // Default-constructed settings select text mode, as the settings tests show by saving them
        // as 文字水印, so only the text is set here.
        WatermarkSettings settings;
        settings.text = u"水印"_s;
        QImage canvas;
        QCOMPARE(
            images::WatermarkPictureFile(path, settings, images::SampleWatermarkPicture(), &canvas),
            WatermarkFileResult::Rewritten);
        // The expected canvas is rebuilt independently: decode the same bytes, convert to RGB32,
        // then apply RenderWatermark with the same settings and picture.
        const QImage original = QImage::fromData(jpeg).convertToFormat(QImage::Format_RGB32);
        QImage expected = original;
        images::RenderWatermark(expected, settings, images::SampleWatermarkPicture());
        // Guards against a mark that draws nothing, which would let the comparison below pass
        // trivially.
        QVERIFY(expected != original);
        QCOMPARE(canvas, expected);
    }

    void skipped_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // PNG is refused by its content, so the row whose PNG bytes are named .JPG is skipped as
        // well.
        QTest::newRow("png") << u"P.PNG"_s << EncodedPicture(SolidPicture(120, 100, Grey), "png");
        QTest::newRow("png named jpg")
            << u"Q.JPG"_s << EncodedPicture(SolidPicture(120, 100, Grey), "png");
        QTest::newRow("large") << u"L.JPG"_s
                               << EncodedPicture(SolidPicture(1001, 20, Grey), "jpeg", 50);
        QTest::newRow("not a picture") << u"N.JPG"_s << QByteArray("<html>error</html>");
        QTest::newRow("broken jpeg") << u"R.JPG"_s << QByteArray("\xFF\xD8\xFF\xE0\x00\x02", 6);
        // Its width needs more than 16 bits; read as 16 bits it would be 500 and no JPEG could
        // hold it after marking.
        QTest::newRow("bmp wider than 16 bits")
            << u"W.BMP"_s << EncodedPicture(SolidPicture(66036, 1, Grey), "bmp");
    }
    void skipped() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = write(name, bytes);
        // Called without the canvas argument, which these calls show is optional.
        QCOMPARE(images::WatermarkPictureFile(path, BlueMarkSettings(), BlueMark()),
                 WatermarkFileResult::Skipped);
        // A skip must leave the stored bytes exactly as they were written.
        QCOMPARE(testing::ReadBytes(path), bytes);
    }

    void skipped_missingFile() {
        const QString path = m_folder.filePath(u"missing.JPG"_s);
        QCOMPARE(images::WatermarkPictureFile(path, BlueMarkSettings(), BlueMark()),
                 WatermarkFileResult::Skipped);
        // A skip must not create the file it could not find.
        QVERIFY(!QFile::exists(path));
    }

    void loadPicture_refusesPng() {
        const QString png = write(u"p.png"_s, EncodedPicture(SolidPicture(8, 8, Grey), "png"));
        // PNG content is refused even under a .png name, while GIF content named .png loads,
        // because the content decides.
        QVERIFY(images::LoadPicture(png).isNull());
        const QString gif = write(u"g.png"_s, fixtures::GifBytes(8, 8, Grey));
        QCOMPARE(images::LoadPicture(gif).size(), QSize(8, 8));
        QVERIFY(images::LoadPicture(m_folder.filePath(u"none.jpg"_s)).isNull());
    }

    void loadPicture_pixelBound() {
        const QString bmp = write(u"b.bmp"_s, EncodedPicture(SolidPicture(20, 30, Grey), "bmp"));
        // The bound is inclusive: 20 x 30 = 600 pixels fails with 599 and loads with 600.
        QVERIFY(images::LoadPicture(bmp, 20 * 30 - 1).isNull());
        QCOMPARE(images::LoadPicture(bmp, 20 * 30).size(), QSize(20, 30));

        // Rows stored top-down: the header's height is negative.
        QByteArray topDown = EncodedPicture(SolidPicture(20, 30, Grey), "bmp");
        const qint32 height = -30;
        // In a BMP the height sits at byte 22, after the 14-byte file header, the 4-byte header
        // size and the 4-byte width; with -30 the picture must still count as 600 pixels.
        std::memcpy(topDown.data() + 22, &height, sizeof height); // little-endian here
        QCOMPARE(images::LoadPicture(write(u"t.bmp"_s, topDown), 20 * 30).size(), QSize(20, 30));
    }

    void savePicture_writesJpegQuality() {
        QImage picture(64, 64, QImage::Format_RGB32);
        // A gradient with varied detail, so the encoded bytes depend on the quality setting.
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                picture.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
            }
        }
        const QString path = m_folder.filePath(u"q.jpg"_s);
        QVERIFY(images::SavePicture(picture, path, "jpg", 80));
        const QByteArray stored = testing::ReadBytes(path);
        // Equal bytes at quality 80 and different bytes at 20 show that the quality argument
        // reaches the encoder and that "jpg" encodes as "jpeg".
        QCOMPARE(stored, EncodedPicture(picture, "jpeg", 80));
        QVERIFY(stored != EncodedPicture(picture, "jpeg", 20));
    }

    void savePicture_replacesFile() {
        // 5000 bytes of junk are in place beforehand; afterwards the content must read as JPEG.
        const QString path = write(u"old.jpg"_s, QByteArray(5000, 'x'));
        QVERIFY(images::SavePicture(SolidPicture(10, 10, Grey), path, "jpg", 80));
        QCOMPARE(Format(path), QByteArray("jpeg"));
    }

    void savePicture_failures() {
        // Three failures: a folder that does not exist, a null image, and a width of 66000, above
        // the 65535 a JPEG can record.
        QVERIFY(!images::SavePicture(SolidPicture(10, 10, Grey),
                                     m_folder.filePath(u"no/such/folder/x.jpg"_s), "jpg", 80));
        const QString path = write(u"kept.jpg"_s, QByteArray("old bytes"));
        QVERIFY(!images::SavePicture(QImage(), path, "jpg", 80));
        QVERIFY(!images::SavePicture(SolidPicture(66000, 1, Grey), path, "jpg", 80));
        // None of the failed saves may touch the file that already exists.
        QCOMPARE(testing::ReadBytes(path), QByteArray("old bytes"));
    }
};

QTEST_MAIN(TestWatermarkPictureFile)
#include "TestWatermarkPictureFile.moc"
