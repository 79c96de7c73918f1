// The skin file: a QDataStream of a magic number, a format version and a name-to-entry map.
#include "skin/SkinFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <algorithm>

namespace skin {

namespace {

constexpr quint32 kMagic = 0x51534B4E; // "QSKN"
constexpr quint16 kVersion = 1;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

enum class Kind : quint8 { Picture = 1, Number = 2 };

// The PNG in bytes, or a null picture when it is not one or is larger than a skin needs.
// Decodes a picture whose pixels fit what is left of pixelBudget, and takes them from it.
QImage DecodePicture(const QByteArray& bytes, qint64& pixelBudget) {
    // Qt's reader would try the other formats it knows when the PNG reader declines.
    static constexpr QByteArrayView pngSignature("\x89PNG\r\n\x1a\n");
    if (!bytes.startsWith(pngSignature)) {
        return {};
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
        qint64(size.width()) * size.height() > pixelBudget) {
        return {};
    }
    pixelBudget -= qint64(size.width()) * size.height();
    return reader.read();
}

bool ValidName(const QString& name) {
    return !name.isEmpty() && name.size() <= kMaxNameLength;
}

} // namespace

QByteArray SkinFileBytes(const SkinEntries& entries) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << kVersion << quint32(entries.size());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        out << it.key();
        if (const auto* picture = std::get_if<QByteArray>(&it.value())) {
            out << quint8(Kind::Picture) << *picture;
        } else {
            out << quint8(Kind::Number) << std::get<qint32>(it.value());
        }
    }
    return bytes;
}

Skin ReadSkin(const QByteArray& bytes) {
    if (bytes.size() > kMaxFileBytes) {
        return {};
    }
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    quint16 version = 0;
    quint32 count = 0;
    in >> magic >> version >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion ||
        count > kMaxEntries) {
        return {};
    }
    Skin skin;
    qint64 pixelBudget = kMaxTotalPixels;
    QString previousName;
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        quint8 kind = 0;
        in >> name >> kind;
        if (in.status() != QDataStream::Ok || !ValidName(name) ||
            (i > 0 && !(previousName < name))) {
            return {};
        }
        previousName = name;
        if (kind == quint8(Kind::Picture)) {
            QByteArray png;
            in >> png;
            const QImage picture =
                in.status() == QDataStream::Ok ? DecodePicture(png, pixelBudget) : QImage();
            if (picture.isNull()) {
                return {};
            }
            skin.pictures.insert(name, picture);
        } else if (kind == quint8(Kind::Number)) {
            qint32 number = 0;
            in >> number;
            skin.numbers.insert(name, std::clamp(number, -kMaxNumber, kMaxNumber));
        } else {
            return {};
        }
    }
    // A truncated last entry or trailing bytes: not a file this program wrote whole.
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        return {};
    }
    return skin;
}

Skin ReadSkinFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) {
        return {};
    }
    return ReadSkin(file.read(kMaxFileBytes + 1));
}

} // namespace skin
