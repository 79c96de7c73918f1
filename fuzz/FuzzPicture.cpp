// Pictures: the size their header bytes give, and what the decoder makes of them within the
// bound the watermark step uses.
#include "FuzzSupport.h"
#include "images/LoadPicture.h"
#include "images/PictureSize.h"

#include <QBuffer>

namespace {

constexpr qint64 MaxPixels = qint64{images::LargePictureSide} * images::LargePictureSide;

// BITMAPINFOHEADER and its version 4 and 5 successors.
bool WindowsBitmapHeader(const QByteArray& bytes) {
    const QByteArray size = bytes.mid(14, 4);
    return size == QByteArray("\x28\0\0\0", 4) || size == QByteArray("\x6c\0\0\0", 4) ||
           size == QByteArray("\x7c\0\0\0", 4);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes = fuzz::Bytes(data, size);
    const images::PictureDimensions header = images::PictureHeaderSize(bytes);
    FUZZ_CHECK(header.width >= 0 && header.height >= 0);

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage picture = images::ReadPicture(buffer, MaxPixels);
    FUZZ_CHECK(qint64{picture.width()} * picture.height() <= MaxPixels);
    // The 32-bit fields of a Windows bitmap header are the ones its decoder reads; with other
    // header sizes the decoder has rules of its own, and only the bound above holds.
    if (!picture.isNull() && bytes.startsWith("BM") && WindowsBitmapHeader(bytes)) {
        FUZZ_CHECK(picture.width() == header.width && picture.height() == header.height);
    }
    return 0;
}
