// Picture bytes drawn from a size and a variant number, in every format the sites serve.
#include "Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

namespace sandbox {

namespace {

// Xorshift with shifts 13, 17 and 5. A state of zero would stay zero, so the seed adds 1; variant
// 0 starts at state 1.
quint32 nextNoise(quint32& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// The base hue is variant×47 mod 360, so variant 2 gives hue 94. With noise, every pixel is
// random; otherwise a darker bar and an ellipse in the opposite hue (+180) are drawn on the base
// colour.
QImage drawImage(QSize size, quint32 variant, bool noise) {
    QImage image(size, QImage::Format_RGB32);
    const QColor base = QColor::fromHsv(int(variant * 47 % 360), 90, 230);
    image.fill(base);
    if (noise) {
        quint32 state = variant * 2654435761u + 1u;
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                // Alpha is forced to opaque; only the low 24 bits, the colour, come from the
                // noise.
                line[x] = 0xff000000u | (nextNoise(state) & 0xffffffu);
            }
        }
        return image;
    }
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    const int w = size.width();
    const int h = size.height();
    painter.setBrush(base.darker(160));
    // For 800×800, the bar is at (100,100), 600 wide and 160 high, and the ellipse fills (200,320)
    // to 400×400.
    painter.drawRect(w / 8, h / 8, w * 3 / 4, h / 5);
    painter.setBrush(QColor::fromHsv(int((variant * 47 + 180) % 360), 160, 200));
    painter.drawEllipse(QRect(w / 4, h * 2 / 5, w / 2, h / 2));
    return image;
}

// Encodes into memory through a QBuffer. Quality 80 affects the formats that use it, such as JPEG.
QByteArray writeWithQt(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(80);
    writer.write(image);
    return bytes;
}

void appendLittle16(QByteArray& bytes, int value) {
    bytes.append(char(value & 0xff));
    bytes.append(char((value >> 8) & 0xff));
}

// Qt writes no GIF, so the sandbox writes its own: an uncompressed LZW stream that every reader
// accepts.
QByteArray encodeGif(const QImage& source) {
    // Threshold dithering reduces the picture to a palette of at most 256 colours. The table
    // written below is padded with black up to 256 entries.
    const QImage image = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QByteArray gif("GIF89a");
    appendLittle16(gif, image.width());
    appendLittle16(gif, image.height());
    // Followed by background index 0 and a pixel aspect of 0.
    gif.append(char(0xf7)); // global table of 256 colours
    gif.append(char(0));
    gif.append(char(0));
    const QList<QRgb> table = image.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb rgb = i < table.size() ? table[i] : 0;
        gif.append(char(qRed(rgb)));
        gif.append(char(qGreen(rgb)));
        gif.append(char(qBlue(rgb)));
    }
    // The image descriptor places the image at (0,0) at full size, with no local table and no
    // interlacing.
    gif.append(char(0x2c));
    appendLittle16(gif, 0);
    appendLittle16(gif, 0);
    appendLittle16(gif, image.width());
    appendLittle16(gif, image.height());
    gif.append(char(0));
    gif.append(char(8)); // minimum code size: 9-bit codes, clear 256, end 257

    // Every pixel is a literal code; a clear code before the table grows to 512 entries keeps
    // every code at 9 bits.
    QByteArray stream;
    quint32 bits = 0;
    int bitCount = 0;
    // Packs 9-bit codes least significant bit first. Code 256 into an empty buffer emits byte 0x00
    // and keeps 1 bit pending.
    auto put = [&](int code) {
        bits |= quint32(code) << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            stream.append(char(bits & 0xff));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    // After a clear, each literal after the first adds a decoder table entry from 258 upwards. 250
    // literals reach entry 507, below the 512 at which readers switch to 10-bit codes.
    constexpr int kLiteralsPerClear = 250;
    int sinceClear = kLiteralsPerClear;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (sinceClear == kLiteralsPerClear) {
                put(256);
                sinceClear = 0;
            }
            put(line[x]);
            ++sinceClear;
        }
    }
    put(257);
    // Flushes the last partial byte; its unused high bits are zero.
    if (bitCount > 0) {
        stream.append(char(bits & 0xff));
    }
    // Splits the stream into sub-blocks of at most 255 bytes, each led by its length. A zero block
    // and the trailer 0x3b then end the file.
    for (qsizetype at = 0; at < stream.size(); at += 255) {
        const QByteArray block = stream.mid(at, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    gif.append(char(0));
    gif.append(char(0x3b));
    return gif;
}

} // namespace

// BMP is written from a 24-bit RGB888 copy and ICO from ARGB32. Any format the switch does not
// name gives empty bytes.
QByteArray DrawPicture(PictureFormat format, QSize size, quint32 variant, bool noise) {
    const QImage image = drawImage(size, variant, noise);
    switch (format) {
    case PictureFormat::Jpeg:
        return writeWithQt(image, "jpeg");
    case PictureFormat::Gif:
        return encodeGif(image);
    case PictureFormat::Bmp:
        return writeWithQt(image.convertToFormat(QImage::Format_RGB888), "bmp");
    case PictureFormat::Png:
        return writeWithQt(image, "png");
    case PictureFormat::Ico:
        return writeWithQt(image.convertToFormat(QImage::Format_ARGB32), "ico");
    }
    return {};
}

} // namespace sandbox
