// Loading a picture file the way the marked pictures and the watermark picture are loaded.
#include "images/LoadPicture.h"

#include "images/Log.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <array>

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
    const auto refused = [maxPixels](QSize size) {
        if (!size.isValid()) {
            return true; // broken
        }
        if (qint64{size.width()} * size.height() <= maxPixels) {
            return false;
        }
        qCWarning(lcImages, "picture of %dx%d pixels not taken (more than %lld)", size.width(),
                  size.height(), static_cast<long long>(maxPixels));
        return true;
    };
    if (refused(reader.size())) {
        return {};
    }
    const QImage picture = reader.read();
    return picture.isNull() || refused(picture.size()) ? QImage() : picture;
}

QImage LoadPicture(const QString& path, qint64 maxPixels) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return ReadPicture(file, maxPixels);
}

} // namespace images
