// The watermark renderer: fit test, placement, opaque text and blended pictures.
#include "PictureFixtures.h"
#include "images/RenderWatermark.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;
using fixtures::SolidPicture;
using images::WatermarkMode;
using images::WatermarkSettings;

namespace {

// Transparency is a percent held as text, 30 unless given.
WatermarkSettings PictureMode(const QString& transparency = u"30"_s) {
    WatermarkSettings settings;
    settings.mode = WatermarkMode::Picture;
    settings.transparency = transparency;
    settings.text = u"M"_s; // a short text, so the mask never blocks these pictures
    settings.fontSize = u"12"_s;
    return settings;
}

// The bounding box of the pixels that differ from background.
QRect ChangedArea(const QImage& canvas, QRgb background) {
    // A union of 1 by 1 rectangles; it stays an empty QRect when no pixel changed.
    QRect area;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) != background) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

int PixelsOf(const QImage& picture, QRgb colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only the RGB bits are compared, so alpha is ignored.
            count += (picture.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
        }
    }
    return count;
}

// text in white on black, bold, at points and 96 dots per inch, without anti-aliasing: every
// pixel a glyph covers enough to be drawn at all.
QImage AliasedText(const QString& text, int points) {
    QFont font = QGuiApplication::font();
    font.setBold(true);
    font.setPointSize(points);
    font.setStyleStrategy(QFont::NoAntialias);
    // Leaves 4 × points pixels per character and in height: 12 points and 4 characters give 192 by
    // 48.
    QImage image(points * 4 * text.size(), points * 4, QImage::Format_RGB32);
    // 3780 dots per metre is about 96 dots per inch (96 × 39.37).
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The baseline at the ascent puts the tops of the glyphs at row 0.
    painter.drawText(0, painter.fontMetrics().ascent(), text);
    painter.end();
    return image;
}

} // namespace

class TestRenderWatermark : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textMask_isPureWhiteOnBlack() {
        // No grey edge pixels: the renderer paints only pure white, so a grey pixel is a lost one.
        WatermarkSettings settings;
        settings.text = u"Merivo 水印"_s;
        const QImage mask = images::TextMask(settings);
        // TextMaskSize gives the mask's size without drawing it.
        QCOMPARE(mask.size(), images::TextMaskSize(settings));
        QVERIFY(!mask.isNull());
        int white = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                const QRgb pixel = mask.pixel(x, y) & RGB_MASK;
                QVERIFY2(pixel == RGB_MASK || pixel == 0,
                         qPrintable(u"grey at %1, %2"_s.arg(x).arg(y)));
                white += pixel == RGB_MASK;
            }
        }
        QVERIFY(white > 0);
        // The bottom-left pixel is expected black, so the glyphs do not reach the mask's
        // lower-left corner.
        QCOMPARE(mask.pixel(0, mask.height() - 1) & RGB_MASK, 0u);
    }

    void textMaskSize_followsFontSize() {
        WatermarkSettings small;
        small.fontSize = u"12"_s;
        WatermarkSettings large;
        large.fontSize = u"48"_s;
        const QSize smallSize = images::TextMaskSize(small);
        const QSize largeSize = images::TextMaskSize(large);
        // 48 points is four times 12; "more than three times" leaves room for any fixed margin.
        QVERIFY(largeSize.width() > 3 * smallSize.width());
        QVERIFY(largeSize.height() > 3 * smallSize.height());

        WatermarkSettings notNumber;
        notNumber.fontSize = u"big"_s;
        // A font size that is not a number measures the same as 12.
        QCOMPARE(images::TextMaskSize(notNumber), smallSize);
        WatermarkSettings rounded;
        rounded.fontSize = u"12.5"_s; // half to even
        QCOMPARE(images::TextMaskSize(rounded), smallSize);
    }

    void fitTest_data() {
        QTest::addColumn<WatermarkMode>("mode");
        QTest::addColumn<QSize>("extra"); // canvas size minus the size that must be exceeded
        QTest::addColumn<bool>("marked");
        for (const WatermarkMode mode : {WatermarkMode::Text, WatermarkMode::Picture}) {
            const char* name = mode == WatermarkMode::Text ? "text" : "picture";
            // The canvas must exceed the mark in both width and height.
            QTest::addRow("%s, one wider and higher", name) << mode << QSize(1, 1) << true;
            QTest::addRow("%s, exactly as wide", name) << mode << QSize(0, 1) << false;
            QTest::addRow("%s, exactly as high", name) << mode << QSize(1, 0) << false;
            // Five pixels of extra height do not help when the canvas is one pixel narrower.
            QTest::addRow("%s, narrower", name) << mode << QSize(-1, 5) << false;
        }
    }
    void fitTest() {
        // The mark of the tested mode is the larger one, so it decides the fit.
        QFETCH(WatermarkMode, mode);
        QFETCH(QSize, extra);
        QFETCH(bool, marked);
        // A transparency of 0 paints a picture mark fully, so any drawing shows as a change.
        WatermarkSettings settings = PictureMode(u"0"_s);
        settings.mode = mode;
        settings.text = u"Merivo"_s;
        settings.fontSize = u"16"_s;
        const QSize maskSize = images::TextMaskSize(settings);
        const QImage watermark =
            SolidPicture(mode == WatermarkMode::Text ? 1 : maskSize.width() + 9,
                         mode == WatermarkMode::Text ? 1 : maskSize.height() + 9, qRgb(0, 0, 255));
        const QSize bound = mode == WatermarkMode::Text ? maskSize : watermark.size();
        QImage canvas = SolidPicture(bound.width() + extra.width(), bound.height() + extra.height(),
                                     qRgb(0, 0, 0));
        const QImage before = canvas;
        images::RenderWatermark(canvas, settings, watermark);
        // The rows expect no change to the canvas when the fit fails.
        QCOMPARE(canvas != before, marked);
    }

    void fitTest_textBlocksPictureMode() {
        // The text mask is measured in picture mode too: a long text stops a small picture mark.
        WatermarkSettings settings = PictureMode();
        settings.text = u"一段很长的水印文字一段很长的水印文字"_s;
        settings.fontSize = u"30"_s;
        const QSize maskSize = images::TextMaskSize(settings);
        // A canvas exactly as wide as the text mask blocks the 10 by 10 picture mark, though the
        // picture alone would fit.
        QImage canvas = SolidPicture(maskSize.width(), maskSize.height() + 100, qRgb(0, 0, 0));
        const QImage before = canvas;
        images::RenderWatermark(canvas, settings, SolidPicture(10, 10, qRgb(255, 255, 255)));
        QCOMPARE(canvas, before);

        // One more column of width lets the picture mark through.
        canvas = SolidPicture(maskSize.width() + 1, maskSize.height() + 100, qRgb(0, 0, 0));
        images::RenderWatermark(canvas, settings, SolidPicture(10, 10, qRgb(255, 255, 255)));
        QVERIFY(canvas != before);
    }

    void fitTest_pictureBlocksTextMode() {
        WatermarkSettings settings;
        QImage canvas = SolidPicture(300, 300, qRgb(0, 0, 0));
        // Default settings are in text mode; a picture exactly as wide as the canvas still blocks
        // the text mark, and the canvas stays untouched.
        images::RenderWatermark(canvas, settings, SolidPicture(300, 10, qRgb(255, 255, 255)));
        QCOMPARE(canvas, SolidPicture(300, 300, qRgb(0, 0, 0)));
    }

    void placement_data() {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QPoint>("corner");
        // (500 - 100) × 1 / 100 = 4 and Nearest((500 - 50) × 1 / 100) = Nearest(4.5) = 4.
        QTest::newRow("1 and 1") << QSize(500, 500) << u"1"_s << u"1"_s << QPoint(4, 4);
        // (500 - 100) × 0.5 = 200 and (500 - 50) × 0.5 = 225.
        QTest::newRow("centre") << QSize(500, 500) << u"50"_s << u"50"_s << QPoint(200, 225);
        // At 100 percent the mark meets the far edges: 400 and 450.
        QTest::newRow("bottom right")
            << QSize(500, 500) << u"100"_s << u"100"_s << QPoint(400, 450);
        // Room of 5 and 7 at 50 percent: 2.5 goes to 2, 3.5 to 4.
        QTest::newRow("halves to even") << QSize(105, 57) << u"50"_s << u"50"_s << QPoint(2, 4);
        // "0.6" rounds to 1 percent, giving 4. "1.5" rounds half to even to 2 percent, giving 450
        // × 0.02 = 9.
        QTest::newRow("percent rounded first")
            << QSize(500, 500) << u"0.6"_s << u"1.5"_s << QPoint(4, 9);
        // Text that is not a number and empty text both count as 50 percent.
        QTest::newRow("not a number is 50")
            << QSize(500, 500) << u"x"_s << QString() << QPoint(200, 225);
    }
    void placement() {
        QFETCH(QSize, canvas);
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(QPoint, corner);
        WatermarkSettings settings = PictureMode(u"0"_s);
        settings.left = left;
        settings.top = top;
        QImage picture = SolidPicture(canvas.width(), canvas.height(), qRgb(0, 0, 0));
        images::RenderWatermark(picture, settings, SolidPicture(100, 50, qRgb(255, 255, 255)));
        // A white mark at transparency 0 on black changes exactly its own rectangle.
        QCOMPARE(ChangedArea(picture, qRgb(0, 0, 0)), QRect(corner, QSize(100, 50)));
    }

    void placement_outsideTheCanvasIsClipped() {
        WatermarkSettings settings = PictureMode(u"0"_s);
        settings.left = u"150"_s;
        settings.top = u"-10"_s;
        QImage picture = SolidPicture(300, 200, qRgb(0, 0, 0));
        images::RenderWatermark(picture, settings, SolidPicture(100, 50, qRgb(255, 255, 255)));
        // x0 = 200 × 1.5 = 300, off the canvas; y0 = 150 × -0.1 = -15.
        QCOMPARE(ChangedArea(picture, qRgb(0, 0, 0)), QRect());
        settings.left = u"90"_s;
        images::RenderWatermark(picture, settings, SolidPicture(100, 50, qRgb(255, 255, 255)));
        // x0 = 200 × 0.9 = 180. Of the mark's rows from -15 to 34, only the 35 rows from 0 onward
        // show. The first call left the canvas black.
        QCOMPARE(ChangedArea(picture, qRgb(0, 0, 0)), QRect(180, 0, 100, 35));
    }

    void pictureBlend_data() {
        QTest::addColumn<QString>("transparency");
        QTest::addColumn<int>("mark");
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("result");
        // The result is mark × (1 - t) + canvas × t: 200 × 0.7 + 100 × 0.3 = 170, and 100 × 0.7 +
        // 200 × 0.3 = 130.
        QTest::newRow("30: 200 over 100") << u"30"_s << 200 << 100 << 170;
        QTest::newRow("30: 100 over 200") << u"30"_s << 100 << 200 << 130;
        // 150.5 rounds to even 150; with 203 over 100, 151.5 rounds to 152.
        QTest::newRow("50: half to even, down") << u"50"_s << 201 << 100 << 150;
        QTest::newRow("50: half to even, up") << u"50"_s << 203 << 100 << 152;
        QTest::newRow("0 paints the mark") << u"0"_s << 77 << 200 << 77;
        QTest::newRow("100 keeps the canvas") << u"100"_s << 77 << 200 << 200;
        QTest::newRow("not a number is 50") << u"abc"_s << 200 << 100 << 150;
        // 29.5 rounds half to even to 30 percent, as in the first row.
        QTest::newRow("percent rounded first") << u"29.5"_s << 200 << 100 << 170;
        // The percent itself is not clamped: 255 - 3 × 255 = -510, and the channel is clamped to
        // 0.
        QTest::newRow("above 100 stays in range") << u"300"_s << 255 << 0 << 0;
        // With -100 percent, 200 + 1 × 200 = 400, clamped to 255. A clamped percent would have
        // given 200.
        QTest::newRow("below 0 stays in range") << u"-100"_s << 200 << 0 << 255;
    }
    void pictureBlend() {
        QFETCH(QString, transparency);
        QFETCH(int, mark);
        QFETCH(int, below);
        QFETCH(int, result);
        // Green is half of red so both channels carry a blend; blue stays 0 throughout.
        QImage canvas = SolidPicture(60, 60, qRgb(below, below / 2, 0));
        images::RenderWatermark(canvas, PictureMode(transparency),
                                SolidPicture(10, 10, qRgb(mark, mark / 2, 0)));
        // (30, 30) lies inside the 10 by 10 mark and (0, 0) outside it.
        const QRgb pixel = canvas.pixel(30, 30);
        QCOMPARE(qRed(pixel), result);
        QCOMPARE(qBlue(pixel), 0);
        QCOMPARE(canvas.pixel(0, 0), qRgb(below, below / 2, 0));
    }

    void pictureBlend_transparentPixelsCountAsWhite() {
        // Transparent parts show the picture box's white background and are blended as white;
        // there is no transparent colour, so opaque black is blended too.
        QImage mark(10, 10, QImage::Format_ARGB32);
        mark.fill(Qt::transparent);
        QPainter(&mark).fillRect(QRect(5, 0, 5, 10), Qt::black);
        QImage canvas = SolidPicture(40, 40, qRgb(100, 100, 100));
        images::RenderWatermark(canvas, PictureMode(), mark); // the mark covers 15 to 24
        QCOMPARE(canvas.pixel(16, 20), qRgb(208, 208, 208));  // Nearest(255 - 0.3 × 155)
        // Black is blended like any colour: 0 × 0.7 + 100 × 0.3 = 30.
        QCOMPARE(canvas.pixel(23, 20), qRgb(30, 30, 30));
    }

    void pictureBlend_renderingTwiceStampsTwice() {
        QImage canvas = SolidPicture(40, 40, qRgb(100, 0, 0));
        const QImage mark = SolidPicture(10, 10, qRgb(200, 0, 0));
        images::RenderWatermark(canvas, PictureMode(), mark);
        // The second stamp blends over the first result, 170, not over the original canvas.
        images::RenderWatermark(canvas, PictureMode(), mark);
        QCOMPARE(qRed(canvas.pixel(20, 20)), 191); // 200 - 0.3 × (200 - 170)
    }

    void pictureBlend_indexedCanvas() {
        QImage canvas =
            SolidPicture(40, 40, qRgb(100, 100, 100)).convertToFormat(QImage::Format_Indexed8);
        images::RenderWatermark(canvas, PictureMode(), SolidPicture(10, 10, qRgb(200, 200, 200)));
        // An indexed canvas still gets the exact blended grey, and the area outside the mark keeps
        // its own.
        QCOMPARE(canvas.pixel(20, 20), qRgb(170, 170, 170));
        QCOMPARE(canvas.pixel(0, 0), qRgb(100, 100, 100));
    }

    void text_paintsOnlyPureWhiteMaskPixels() {
        WatermarkSettings settings;
        settings.text = u"Merivo 水印"_s;
        settings.fontSize = u"20"_s;
        settings.red = u"10"_s;
        settings.green = u"200"_s;
        settings.blue = u"30"_s;
        settings.left = u"0"_s;
        settings.top = u"0"_s;
        const QRgb background = qRgb(255, 255, 255);
        const QRgb colour = qRgb(10, 200, 30);
        QImage canvas = SolidPicture(400, 100, background);
        // Text mode needs no picture, so a null QImage is passed.
        images::RenderWatermark(canvas, settings, QImage());

        // With left and top at 0 the mask sits at the canvas origin, so the two share coordinates.
        const QImage mask = images::TextMask(settings);
        int painted = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const QRgb pixel = canvas.pixel(x, y);
                // Opaque: every pixel is either untouched or exactly the colour.
                QVERIFY(pixel == background || pixel == colour);
                const bool white =
                    mask.rect().contains(x, y) && (mask.pixel(x, y) & RGB_MASK) == RGB_MASK;
                // A pixel is painted exactly where the mask is pure white; grey mask pixels stay
                // unpainted.
                QCOMPARE(pixel == colour, white);
                painted += pixel == colour;
            }
        }
        QVERIFY(painted > 0);
    }

    void text_smallTextKeepsItsStrokes() {
        // Drawn anti-aliased, small text has few pure white pixels and loses most of its strokes.
        WatermarkSettings settings;
        settings.text = u"正品保证"_s;
        settings.fontSize = u"12"_s;
        settings.left = u"0"_s;
        settings.top = u"0"_s;
        QImage canvas = SolidPicture(200, 60, qRgb(255, 255, 255));
        images::RenderWatermark(canvas, settings, QImage());
        // Counts pure red pixels, the colour the default settings are expected to paint.
        const int painted = PixelsOf(canvas, qRgb(255, 0, 0));
        const int strokes = PixelsOf(AliasedText(settings.text, 12), qRgb(255, 255, 255));
        // At least 90 percent as many painted pixels as the aliased reference draws.
        QVERIFY2(painted * 10 >= strokes * 9,
                 qPrintable(u"%1 painted of %2 stroke pixels"_s.arg(painted).arg(strokes)));
    }

    void text_colour_data() {
        QTest::addColumn<QString>("red");
        QTest::addColumn<QString>("green");
        QTest::addColumn<QString>("blue");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("as typed") << u"1"_s << u"2"_s << u"3"_s << qRgb(1, 2, 3);
        // Values above 255 are clamped to 255.
        QTest::newRow("above 255") << u"300"_s << u"256"_s << u"255"_s << qRgb(255, 255, 255);
        // 12.5 rounds to 12 and 13.5 to 14; " 7.6 " is trimmed and rounds to 8.
        QTest::newRow("nearest, half to even")
            << u"12.5"_s << u"13.5"_s << u" 7.6 "_s << qRgb(12, 14, 8);
        // Text that is not a number, empty text and negative values all give 0.
        QTest::newRow("not a number") << u"red"_s << QString() << u"-4"_s << qRgb(0, 0, 0);
    }
    void text_colour() {
        QFETCH(QString, red);
        QFETCH(QString, green);
        QFETCH(QString, blue);
        QFETCH(QRgb, colour);
        WatermarkSettings settings;
        settings.text = u"W"_s;
        settings.red = red;
        settings.green = green;
        settings.blue = blue;
        QImage canvas = SolidPicture(100, 100, qRgb(100, 100, 100));
        images::RenderWatermark(canvas, settings, QImage());
        // Something must be drawn, so the loop below does not pass on an untouched canvas.
        QCOMPARE(ChangedArea(canvas, qRgb(100, 100, 100)).isEmpty(), false);
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                QVERIFY(canvas.pixel(x, y) == qRgb(100, 100, 100) || canvas.pixel(x, y) == colour);
            }
        }
    }

    void text_transparencyIsNotUsed() {
        WatermarkSettings opaque;
        opaque.text = u"W"_s;
        WatermarkSettings transparent = opaque;
        // Text mode ignores transparency; even 100 percent draws the same opaque text.
        transparent.transparency = u"100"_s;
        QImage first = SolidPicture(100, 100, qRgb(0, 0, 0));
        QImage second = first;
        images::RenderWatermark(first, opaque, QImage());
        images::RenderWatermark(second, transparent, QImage());
        QCOMPARE(first, second);
        // Both canvases must show a mark, or equal blank canvases would also pass.
        QVERIFY(first != SolidPicture(100, 100, qRgb(0, 0, 0)));
    }

    void nullCanvasStaysNull() {
        QImage canvas;
        // A null canvas is left null, with nothing drawn.
        images::RenderWatermark(canvas, WatermarkSettings(), QImage());
        QVERIFY(canvas.isNull());
    }

    void hugeFontSizeDoesNotFit() {
        WatermarkSettings settings;
        // A font this large makes the mask bigger than the canvas, so the fit test blocks the
        // mark.
        settings.fontSize = u"100000"_s;
        QImage canvas = SolidPicture(800, 600, qRgb(0, 0, 0));
        const QImage before = canvas;
        images::RenderWatermark(canvas, settings, QImage());
        QCOMPARE(canvas, before);
    }
};

QTEST_MAIN(TestRenderWatermark)
#include "TestRenderWatermark.moc"
