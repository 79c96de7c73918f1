// Writing a picture file.
#include "images/SavePicture.h"

#include "images/Log.h"
#include "web/WholeFile.h"

#include <QBuffer>
#include <QImageWriter>

namespace images {

bool SavePicture(const QImage& picture, const QString& path, const char* format, int quality) {
    if (picture.isNull()) {
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(picture)) {
        qCWarning(lcImages).noquote() << "could not write" << path << "-" << writer.errorString();
        return false;
    }
    // Like a downloaded picture: never seen half written, but not worth a disk flush of its own.
    return web::WriteWholeFile(path, bytes, web::DiskSync::Skip);
}

} // namespace images
