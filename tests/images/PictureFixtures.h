// Picture files made inside the tests: written by Qt where it can, GIF and raw headers by hand.
#pragma once

#include "support/Files.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <QTemporaryDir>

namespace fixtures {

inline QByteArray EncodedPicture(const QImage& picture, const char* format, int quality = -1,
                                 bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(picture)) {
        qFatal("cannot encode a %s picture: %s", format, qPrintable(writer.errorString()));
    }
    return bytes;
}

inline QImage SolidPicture(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A GIF of one colour (palette entry 1) whose logical screen and image are width by height. A
// clear code before every pixel keeps the LZW codes 3 bits wide, so no real compressor is needed.
inline QByteArray GifBytes(int width, int height, QRgb colour) {
    QByteArray bytes("GIF89a");
    const auto word = [&bytes](int value) {
        bytes.append(char(value & 0xFF));
        bytes.append(char(value >> 8 & 0xFF));
    };
    word(width);
    word(height);
    bytes.append(char(0x81)); // global colour table of 4 entries
    bytes.append(char(0));
    bytes.append(char(0));
    const QRgb table[4] = {qRgb(0, 0, 0), colour, qRgb(255, 255, 255), qRgb(0, 0, 0)};
    for (const QRgb entry : table) {
        bytes.append(char(qRed(entry)));
        bytes.append(char(qGreen(entry)));
        bytes.append(char(qBlue(entry)));
    }
    bytes.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    bytes.append(char(0));
    bytes.append(char(2)); // minimum code size: clear = 4, end = 5

    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    const auto code = [&](int value) {
        bits |= quint32(value) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (int pixel = 0; pixel < width * height; ++pixel) {
        code(4);
        code(1);
    }
    code(5);
    if (count > 0) {
        data.append(char(bits & 0xFF));
    }
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        bytes.append(char(block.size()));
        bytes.append(block);
    }
    bytes.append(char(0));
    bytes.append(';');
    return bytes;
}

// Writes bytes to name in folder and gives the path; a fixture that cannot be written ends the
// test program.
inline QString WriteFixture(const QTemporaryDir& folder, const QString& name,
                            const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    if (!testing::WriteBytes(path, bytes)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

} // namespace fixtures
