// Writing a picture as a JPEG file.
#pragma once

#include <QImage>
#include <QString>

namespace images {

/// Writes picture to path as JPEG at quality (0 to 100; the program passes 80), replacing the
/// file whole. False when nothing could be written; an existing file then stays as it was.
bool SaveAsJpeg(const QImage& picture, const QString& path, int quality);

} // namespace images
