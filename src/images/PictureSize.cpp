// Picture sizes read from a stored file's header bytes, and the "too large to mark" rule.
#include "images/PictureSize.h"

#include "web/TextMarkers.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace images {

namespace {

// The file's bytes, with every offset past the end reading as 0.
class HeaderBytes {
public:
    explicit HeaderBytes(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype size() const { return m_bytes.size(); }

    int at(qsizetype offset) const {
        return offset >= 0 && offset < m_bytes.size() ? static_cast<unsigned char>(m_bytes[offset])
                                                      : 0;
    }

    int littleEndian(qsizetype offset) const { return at(offset) | at(offset + 1) << 8; }
    qint32 littleEndian32(qsizetype offset) const {
        return static_cast<qint32>(static_cast<quint32>(littleEndian(offset)) |
                                   static_cast<quint32>(littleEndian(offset + 2)) << 16);
    }
    int bigEndian(qsizetype offset) const { return at(offset) << 8 | at(offset + 1); }

private:
    QByteArrayView m_bytes;
};

bool StartsWith(const HeaderBytes& bytes, std::initializer_list<int> leading) {
    qsizetype offset = 0;
    for (const int value : leading) {
        if (bytes.at(offset++) != value) {
            return false;
        }
    }
    return true;
}

PictureDimensions JpegFrameSize(const HeaderBytes& bytes) {
    qsizetype offset = 2;
    while (offset < bytes.size()) {
        // Fill bytes (FF FF ...) come before a marker; the marker is the first byte after them.
        if (bytes.at(offset) != 0xFF || bytes.at(offset + 1) == 0xFF) {
            ++offset;
            continue;
        }
        const qsizetype marker = offset + 1;
        const int code = bytes.at(marker);
        if (code >= 0xC0 && code <= 0xC3) {
            return {bytes.bigEndian(marker + 6), bytes.bigEndian(marker + 4), 0};
        }
        offset = marker + bytes.bigEndian(marker + 1) + 1;
    }
    return {};
}

// The sides are 32-bit fields; only the old OS/2 header (12 bytes) has 16-bit ones. A negative
// height marks rows stored top-down.
PictureDimensions BitmapSize(const HeaderBytes& bytes) {
    constexpr int Os2HeaderSize = 12;
    if (bytes.littleEndian32(14) == Os2HeaderSize) {
        return {bytes.littleEndian(18), bytes.littleEndian(20), 0};
    }
    const auto side = [](qint32 value) {
        return static_cast<int>(std::min<qint64>(std::abs(qint64{value}), INT_MAX));
    };
    return {side(bytes.littleEndian32(18)), side(bytes.littleEndian32(22)), 0};
}

PictureDimensions HeaderSize(const HeaderBytes& bytes) {
    if (StartsWith(bytes, {0x42, 0x4D})) {
        return BitmapSize(bytes);
    }
    if (StartsWith(bytes, {0x47, 0x49, 0x46})) {
        return {bytes.littleEndian(6), bytes.littleEndian(8), 0};
    }
    if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) {
        return JpegFrameSize(bytes);
    }
    if (StartsWith(bytes, {0x00, 0x00, 0x01})) {
        return {bytes.at(6), bytes.at(7), 0};
    }
    if (StartsWith(bytes, {0xD7, 0xCD, 0xC6})) {
        return {bytes.littleEndian(314), bytes.littleEndian(312), 0};
    }
    return {};
}

} // namespace

PictureDimensions PictureHeaderSize(QByteArrayView bytes) {
    return HeaderSize(HeaderBytes(bytes));
}

PictureDimensions PictureSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Mapping avoids reading a whole large picture just to skip over its segments.
    QByteArray read;
    QByteArrayView bytes;
    if (const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr) {
        bytes = QByteArrayView(mapped, file.size());
    } else {
        read = file.readAll();
        bytes = read;
    }
    PictureDimensions dimensions = PictureHeaderSize(bytes);
    dimensions.kilobytes = static_cast<double>(file.size()) / 1024.0;
    return dimensions;
}

bool IsLargePicture(const QString& path) {
    // Counter images of statistics services are not pictures of the item.
    static const std::array<QString, 2> counters{u"tongji"_s, u"cnzz.com"_s};
    static const std::array<QString, 5> endings{u".jpg"_s, u".png"_s, u".gif"_s, u"jpeg"_s,
                                                u".bmp"_s};
    if (web::IsBlank(path)) {
        return false;
    }
    for (const QString& counter : counters) {
        if (path.contains(counter)) {
            return false;
        }
    }
    const QString ending = path.right(4).toLower();
    if (std::find(endings.begin(), endings.end(), ending) == endings.end()) {
        return false;
    }
    const PictureDimensions size = PictureSize(path);
    return size.width > LargePictureSide || size.height > LargePictureSide ||
           size.kilobytes > LargePictureKilobytes;
}

} // namespace images
