// Watermarking a stored description picture in place.
#include "images/WatermarkPictureFile.h"

#include "images/LoadPicture.h"
#include "images/OpaquePicture.h"
#include "images/PictureSize.h"
#include "images/RenderWatermark.h"
#include "images/SavePicture.h"
#include "web/Paths.h"

namespace images {

namespace {

constexpr int JpegQuality = 80;

} // namespace

WatermarkFileResult WatermarkPictureFile(const QString& path, const WatermarkSettings& settings,
                                         const QImage& watermarkPicture, QImage* canvas) {
    if (!web::FileExists(path) || IsLargePicture(path)) {
        return WatermarkFileResult::Skipped;
    }
    // The header's size was checked above; what the decoder makes of the file is checked too.
    QImage picture = LoadPicture(path, qint64{LargePictureSide} * LargePictureSide);
    if (picture.isNull()) {
        return WatermarkFileResult::Skipped;
    }
    // The canvas is an opaque bitmap, as the window's picture box is: transparent parts of a GIF
    // or an icon show white.
    picture = OpaquePicture(picture);
    RenderWatermark(picture, settings, watermarkPicture);
    if (canvas) {
        *canvas = picture;
    }
    if (SavePicture(picture, path, "jpg", JpegQuality)) {
        return WatermarkFileResult::Rewritten;
    }
    // A JPEG that cannot be written (such as one wider than the format allows) still leaves the
    // marked picture behind, as a bitmap under the same name.
    static_cast<void>(SavePicture(picture, path, "bmp"));
    return WatermarkFileResult::WriteFailed;
}

} // namespace images
