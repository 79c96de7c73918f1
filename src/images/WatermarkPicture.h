// The picture that a picture watermark stamps: the built-in mark or the file the settings name.
#pragma once

#include "images/WatermarkSettings.h"

#include <QImage>

namespace images {

/// The small mark shown until a watermark picture file is loaded.
QImage SampleWatermarkPicture();

/// In picture mode, a picturePath ending in ".jpg", ".JPG", ".gif", ".GIF", ".bmp" or ".BMP"
/// replaces picture with that file when it exists, else with "sy_pic2.jpg" of the program folder
/// when that exists. True when picture was replaced; otherwise it keeps what it holds (also when
/// the file exists but cannot be loaded).
bool LoadWatermarkPicture(const WatermarkSettings& settings, QImage& picture);

/// Whether a name chosen in the file dialog may be a watermark picture: it contains "jpg", "gif"
/// or "bmp", each all in small or all in capital letters, somewhere.
bool IsWatermarkPictureChoice(const QString& name);

/// The watermark picture for a run without the window: the built-in mark, replaced as
/// LoadWatermarkPicture does.
QImage WatermarkPictureFor(const WatermarkSettings& settings);

} // namespace images
