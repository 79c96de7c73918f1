#pragma once
// Picture bytes drawn from a size and a variant number: the same arguments give the same bytes.

#include <QByteArray>
#include <QSize>

class QImage;

namespace sandbox {

enum class PictureFormat { Jpeg, Gif, Bmp, Png, Ico };

// Noise makes a picture large in bytes whatever its format compresses.
QByteArray DrawPicture(PictureFormat format, QSize size, quint32 variant, bool noise = false);

// Qt writes no GIF, so the sandbox writes its own: an uncompressed LZW stream that every reader
// accepts.
QByteArray EncodeGif(const QImage& image);

} // namespace sandbox
