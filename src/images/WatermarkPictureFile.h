// Watermarking a stored description picture in place.
#pragma once

#include "images/WatermarkSettings.h"

#include <QImage>
#include <QString>

namespace images {

enum class WatermarkFileResult {
    Rewritten,  ///< the file now holds the canvas as JPEG (marked when the mark fitted)
    Skipped,    ///< missing, large, PNG or unreadable: the file is untouched
    WriteFailed ///< the JPEG could not be written; the file holds the canvas as a bitmap if
                ///< that could be written, else it is untouched
};

/// Loads the picture at path onto a canvas, runs RenderWatermark and writes the canvas back to
/// the same path as JPEG at quality 80, keeping the file's name and extension. When canvas is
/// given it receives the picture as written (the window shows the last marked picture).
[[nodiscard]] WatermarkFileResult WatermarkPictureFile(const QString& path,
                                                       const WatermarkSettings& settings,
                                                       const QImage& watermarkPicture,
                                                       QImage* canvas = nullptr);

} // namespace images
