// Picture sizes read from a stored file's header bytes, and the "too large to mark" rule.
#pragma once

#include <QString>

namespace images {

struct PictureDimensions {
    int width = 0;        ///< pixels, 0 to 65535
    int height = 0;       ///< pixels, 0 to 65535
    double kilobytes = 0; ///< file length / 1024, with fractions
};

/// Width and height from the header of a BMP, GIF, JPEG (first start-of-frame segment), icon or
/// placeable metafile; 0 by 0 for any other content (PNG included). Never fails: a file that
/// cannot be opened gives 0 by 0 with 0 kilobytes.
PictureDimensions PictureSize(const QString& path);

/// True for a picture path (".jpg", ".png", ".gif", "jpeg" or ".bmp" as its last four
/// characters, any case; not a counter image) wider or higher than 1000 pixels or larger than
/// 1000 kilobytes. Large pictures are not watermarked.
bool IsLargePicture(const QString& path);

} // namespace images
