#pragma once
// Picture bytes drawn from a size and a variant number: the same arguments give the same bytes.

#include <QByteArray>
#include <QSize>

namespace sandbox {

enum class PictureFormat { Jpeg, Gif, Bmp, Png, Ico };

// Noise makes a picture large in bytes whatever its format compresses.
QByteArray DrawPicture(PictureFormat format, QSize size, quint32 variant, bool noise = false);

} // namespace sandbox
