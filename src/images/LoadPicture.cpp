// Loading a picture file the way the marked pictures and the watermark picture are loaded.
#include "images/LoadPicture.h"

#include <QImageReader>
#include <algorithm>
#include <array>

namespace images {

QImage LoadPicture(const QString& path) {
    // The formats of the Windows picture object; it has no PNG, so PNG pictures stay unmarked.
    static const std::array<QByteArrayView, 6> formats{"bmp", "dib", "gif", "jpeg", "ico", "cur"};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (std::find(formats.begin(), formats.end(), QByteArrayView(format)) == formats.end()) {
        return {};
    }
    return reader.read();
}

} // namespace images
