// Picture sizes read from a stored file's header bytes, and the "too large to mark" rule.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace images {

struct PictureDimensions {
    int width = 0;        ///< pixels, 0 or more
    int height = 0;       ///< pixels, 0 or more
    double kilobytes = 0; ///< file length / 1024, with fractions
};

/// Pictures wider or higher than this, or larger than this in kilobytes, are not watermarked.
inline constexpr int LargePictureSide = 1000;
inline constexpr int LargePictureKilobytes = 1000;

/// Width and height from the header bytes of a BMP (its 32-bit fields; a top-down picture by its
/// height's absolute value), GIF, JPEG (first start-of-frame segment), icon or placeable
/// metafile; 0 by 0 for any other content (PNG included). The kilobytes stay 0.
PictureDimensions PictureHeaderSize(QByteArrayView bytes);

/// PictureHeaderSize of the file at path, with its kilobytes. Never fails: a file that cannot be
/// opened gives 0 by 0 with 0 kilobytes.
PictureDimensions PictureSize(const QString& path);

/// True for a picture path (".jpg", ".png", ".gif", "jpeg" or ".bmp" as its last four
/// characters, any case; not a counter image) that PictureSize finds wider or higher than
/// LargePictureSide or larger than LargePictureKilobytes.
bool IsLargePicture(const QString& path);

} // namespace images
