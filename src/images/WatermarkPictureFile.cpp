// Watermarking a stored description picture in place.
#include "images/WatermarkPictureFile.h"

#include "images/LoadPicture.h"
#include "images/PictureSize.h"
#include "images/RenderWatermark.h"
#include "images/SavePicture.h"
#include "web/Paths.h"

#include <QPainter>

namespace images {

namespace {

constexpr int JpegQuality = 80;

// The canvas is an opaque bitmap, as the window's picture box is: transparent parts of a GIF or
// an icon show white, the background of a product photo.
QImage OpaqueCanvas(const QImage& picture) {
    if (!picture.hasAlphaChannel()) {
        return picture.convertToFormat(QImage::Format_RGB32);
    }
    QImage canvas(picture.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, picture);
    painter.end(); // the copy returned must see the finished drawing
    return canvas;
}

} // namespace

WatermarkFileResult WatermarkPictureFile(const QString& path, const WatermarkSettings& settings,
                                         const QImage& watermarkPicture, QImage* canvas) {
    if (!web::FileExists(path) || IsLargePicture(path)) {
        return WatermarkFileResult::Skipped;
    }
    QImage picture = LoadPicture(path);
    if (picture.isNull()) {
        return WatermarkFileResult::Skipped;
    }
    picture = OpaqueCanvas(picture);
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
