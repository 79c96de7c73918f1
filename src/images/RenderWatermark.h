// Stamping a text or picture watermark onto a canvas picture, pixel by pixel.
#pragma once

#include "images/WatermarkSettings.h"

#include <QColor>
#include <QImage>
#include <QSize>

namespace images {

/// The extent of settings.text in the default user-interface font, bold, at fontSize points
/// (the nearest whole number, 12 when it is not a number, kept within 1 to 2160), at 96 dots per
/// inch. Needs a QGuiApplication.
QSize TextMaskSize(const WatermarkSettings& settings);

/// The text mask: settings.text in pure white at (0, 0) on black, TextMaskSize large. It is drawn
/// without anti-aliasing, so every pixel is either white or black.
QImage TextMask(const WatermarkSettings& settings);

/// The colour of a text watermark: red, green and blue each the nearest whole number of its text,
/// kept within 0 to 255; a text that is not a number counts as 0.
QColor WatermarkColour(const WatermarkSettings& settings);

/// Stamps the watermark of settings.mode onto canvas in place. Nothing changes unless the canvas
/// is strictly wider and higher than both the text mask and watermarkPicture, in either mode. The
/// mark's top left corner is at left and top percent of the free room, rounded half to even.
/// Text mode paints the mask's pure white pixels in the settings' colour, opaque; picture mode
/// blends every pixel of watermarkPicture with the canvas by the transparency percentage, its
/// transparent parts counting as white. A canvas in another pixel format is converted to 32 bits
/// per pixel when it is marked.
void RenderWatermark(QImage& canvas, const WatermarkSettings& settings,
                     const QImage& watermarkPicture);

} // namespace images
