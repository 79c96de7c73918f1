// The skin file: named pictures and numbers in one byte block, read without trusting it.
#pragma once

#include <QHash>
#include <QImage>
#include <QMap>
#include <QString>
#include <variant>

namespace skin {

/// Limits of what a skin file may hold; a file over any of them is not read at all.
inline constexpr qint64 kMaxFileBytes = 1024 * 1024;
inline constexpr quint32 kMaxEntries = 200;
inline constexpr int kMaxNameLength = 32;
inline constexpr int kMaxPictureSide = 1024;
/// All pictures together: a plain picture compresses to almost nothing, so the file's size alone
/// does not bound what its pictures take once decoded.
inline constexpr qint64 kMaxTotalPixels = 2 * 1024 * 1024;
/// Numbers are clamped to -kMaxNumber..kMaxNumber when read: the largest colour, and far beyond
/// any position, so that sums of a few numbers and picture sides never overflow.
inline constexpr qint32 kMaxNumber = 0xFFFFFF;

/// One stored entry: the bytes of a PNG picture, or a number.
using SkinEntry = std::variant<QByteArray, qint32>;
using SkinEntries = QMap<QString, SkinEntry>;

/// What the controls draw with. A name that is missing gives a null picture or the number 0.
struct Skin {
    QHash<QString, QImage> pictures;
    QHash<QString, qint32> numbers;

    QImage picture(const QString& name) const { return pictures.value(name); }
    qint32 number(const QString& name) const { return numbers.value(name); }
    bool hasNumber(const QString& name) const { return numbers.contains(name); }
    bool isEmpty() const { return pictures.isEmpty() && numbers.isEmpty(); }
};

/// The file's bytes for entries, in name order.
QByteArray SkinFileBytes(const SkinEntries& entries);

/// The skin in bytes; an empty skin when they are not a whole, well-formed skin file within the
/// limits above: entries in strictly rising name order (so each name once), every picture a PNG
/// that decodes. Numbers come clamped.
Skin ReadSkin(const QByteArray& bytes);

/// ReadSkin of the file at path; an empty skin when it is missing, unreadable or too large.
Skin ReadSkinFile(const QString& path);

} // namespace skin
