// Writing a picture file.
#pragma once

#include <QImage>
#include <QString>

namespace images {

/// Writes picture to path in format ("jpg", "bmp", …) at quality (0 to 100; -1 is the format's
/// default), replacing the file whole. False when nothing could be written (logged with the
/// reason); an existing file then stays as it was.
[[nodiscard]] bool SavePicture(const QImage& picture, const QString& path, const char* format,
                               int quality = -1);

} // namespace images
