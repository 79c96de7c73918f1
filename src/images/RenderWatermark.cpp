// Stamping a text or picture watermark onto a canvas picture, pixel by pixel.
#include "images/RenderWatermark.h"

#include "images/OpaquePicture.h"
#include "web/Numbers.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

namespace images {

namespace {

// Windows draws the mask at 96 dots per inch; fixing it keeps the mask's size independent of
// the screen the program runs on.
constexpr int DotsPerMeter = 3780;

long long NumberOr(const QString& text, long long fallback) {
    return web::ReadWholeNumber(text).value_or(fallback);
}

// numerator / denominator (denominator > 0) to the nearest whole number, a half to the even one.
long long NearestQuotient(long long numerator, long long denominator) {
    long long quotient = numerator / denominator;
    long long remainder = numerator % denominator;
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0)) {
        ++quotient;
    }
    return quotient;
}

int Channel(long long value) {
    return static_cast<int>(std::clamp(value, 0LL, 255LL));
}

QImage MaskDevice(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    return image;
}

QFont MaskFont(const WatermarkSettings& settings) {
    QFont font = QGuiApplication::font();
    font.setBold(true);
    // Only pure white mask pixels are painted: anti-aliased strokes would be mostly grey and lost
    // at small sizes.
    font.setStyleStrategy(QFont::NoAntialias);
    // 2160 points is the largest size a Windows form font takes; far larger sizes also make Qt's
    // font engine measure text far too small, which would let a giant mask pass the fit test.
    font.setPointSize(static_cast<int>(std::clamp(NumberOr(settings.fontSize, 12), 1LL, 2160LL)));
    return font;
}

} // namespace

QSize TextMaskSize(const WatermarkSettings& settings) {
    const QImage probe = MaskDevice(QSize(1, 1));
    const QFontMetrics metrics(MaskFont(settings), &probe);
    return {metrics.horizontalAdvance(settings.text), metrics.height()};
}

QImage TextMask(const WatermarkSettings& settings) {
    QImage mask = MaskDevice(TextMaskSize(settings));
    if (mask.isNull()) {
        return mask;
    }
    mask.fill(Qt::black);
    QPainter painter(&mask);
    painter.setFont(MaskFont(settings));
    painter.setPen(Qt::white);
    painter.drawText(0, painter.fontMetrics().ascent(), settings.text);
    painter.end(); // the copy returned must see the finished drawing
    return mask;
}

QColor WatermarkColour(const WatermarkSettings& settings) {
    return QColor(Channel(NumberOr(settings.red, 0)), Channel(NumberOr(settings.green, 0)),
                  Channel(NumberOr(settings.blue, 0)));
}

void RenderWatermark(QImage& canvas, const WatermarkSettings& settings,
                     const QImage& watermarkPicture) {
    const int width = canvas.width();
    const int height = canvas.height();
    // Measured before the mask is drawn, so a mask larger than the canvas is never allocated.
    const QSize maskSize = TextMaskSize(settings);
    if (width <= maskSize.width() || height <= maskSize.height() ||
        width <= watermarkPicture.width() || height <= watermarkPicture.height()) {
        return;
    }

    const bool textMode = settings.mode == WatermarkMode::Text;
    const QSize markSize = textMode ? maskSize : watermarkPicture.size();
    const long long x0 =
        NearestQuotient((width - markSize.width()) * NumberOr(settings.left, 50), 100);
    const long long y0 =
        NearestQuotient((height - markSize.height()) * NumberOr(settings.top, 50), 100);

    if (canvas.format() != QImage::Format_RGB32 && canvas.format() != QImage::Format_ARGB32) {
        canvas.convertTo(canvas.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    // Positions from percentages outside 0 to 100 may fall off the canvas; those pixels are lost.
    const auto canvasPixel = [&canvas, width, height](long long x, long long y) -> QRgb* {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return nullptr;
        }
        return reinterpret_cast<QRgb*>(canvas.scanLine(static_cast<int>(y))) + x;
    };

    if (textMode) {
        const QImage mask = TextMask(settings);
        const QRgb colour = WatermarkColour(settings).rgb();
        for (int i = 0; i < mask.height(); ++i) {
            const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(i));
            for (int j = 0; j < mask.width(); ++j) {
                if ((row[j] & RGB_MASK) != RGB_MASK) {
                    continue;
                }
                if (QRgb* pixel = canvasPixel(x0 + j, y0 + i)) {
                    *pixel = colour;
                }
            }
        }
        return;
    }

    const long long transparency = NumberOr(settings.transparency, 50);
    const auto blend = [transparency](int mark, int below) {
        return Channel(NearestQuotient(100LL * mark - transparency * (mark - below), 100));
    };
    // Blended as the window shows the mark: a transparent background is white, not black.
    const QImage picture = OpaquePicture(watermarkPicture);
    for (int i = 0; i < picture.height(); ++i) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(i));
        for (int j = 0; j < picture.width(); ++j) {
            if (QRgb* pixel = canvasPixel(x0 + j, y0 + i)) {
                const QRgb c = row[j];
                *pixel = qRgb(blend(qRed(c), qRed(*pixel)), blend(qGreen(c), qGreen(*pixel)),
                              blend(qBlue(c), qBlue(*pixel)));
            }
        }
    }
}

} // namespace images
