// Loading a picture file the way the marked pictures and the watermark picture are loaded.
#include "images/LoadPicture.h"

#include "images/Log.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace images {

QImage ReadPicture(QIODevice& device, qint64 maxPixels) {
    // The formats of the Windows picture object; it has no PNG, so PNG pictures stay unmarked.
    static const std::array<QByteArrayView, 6> formats{"bmp", "dib", "gif", "jpeg", "ico", "cur"};
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (std::find(formats.begin(), formats.end(), QByteArrayView(format)) == formats.end()) {
        return {};
    }
    // A few header bytes can announce a picture of gigabytes; and an icon's directory may give
    // another size than the picture it holds.
    const auto tooLarge = [maxPixels](QSize size) {
        // A top-down bitmap announces a negative height.
        const qint64 pixels = std::abs(qint64{size.width()}) * std::abs(qint64{size.height()});
        if (pixels <= maxPixels) {
            return false;
        }
        qCWarning(lcImages, "picture of %dx%d pixels not taken (more than %lld)", size.width(),
                  size.height(), static_cast<long long>(maxPixels));
        return true;
    };
    if (tooLarge(reader.size())) {
        return {};
    }
    const QImage picture = reader.read();
    return picture.isNull() || tooLarge(picture.size()) ? QImage() : picture;
}

QImage LoadPicture(const QString& path, qint64 maxPixels) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return ReadPicture(file, maxPixels);
}

} // namespace images
