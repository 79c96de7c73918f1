// Writing a picture file.
#include "images/SavePicture.h"

#include "images/Log.h"

#include <QImageWriter>
#include <QSaveFile>

namespace images {

bool SavePicture(const QImage& picture, const QString& path, const char* format, int quality) {
    if (picture.isNull()) {
        return false;
    }
    QSaveFile file(path);
    QString reason;
    if (file.open(QIODevice::WriteOnly)) {
        QImageWriter writer(&file, format);
        writer.setQuality(quality);
        if (writer.write(picture) && file.commit()) {
            return true;
        }
        reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    } else {
        reason = file.errorString();
    }
    qCWarning(lcImages).noquote() << "could not write" << path << "-" << reason;
    return false;
}

} // namespace images
