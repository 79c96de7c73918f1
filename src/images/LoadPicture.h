// Loading a picture file the way the marked pictures and the watermark picture are loaded.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

namespace images {

/// Pixels a picture may have to be decoded at all: 16 million (64 MiB as a bitmap).
inline constexpr qint64 MaxPicturePixels = 4096 * 4096;

/// The picture in device when its content is BMP, GIF, JPEG or an icon, whatever its name says,
/// and it holds at most maxPixels pixels, by its header before decoding and by what decoded; a
/// null image otherwise (PNG included, and broken content). A picture over the bound is logged.
QImage ReadPicture(QIODevice& device, qint64 maxPixels = MaxPicturePixels);

/// ReadPicture of the file at path; a null image for a missing or unreadable file.
QImage LoadPicture(const QString& path, qint64 maxPixels = MaxPicturePixels);

} // namespace images
