// Loading a picture file the way the marked pictures and the watermark picture are loaded.
#pragma once

#include <QImage>
#include <QString>

namespace images {

/// The picture in the file at path when its content is BMP, GIF, JPEG or an icon, whatever its
/// extension says; a null image otherwise (PNG included, and a missing or broken file).
QImage LoadPicture(const QString& path);

} // namespace images
