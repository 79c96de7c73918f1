// Writing a picture as a JPEG file.
#include "images/SaveAsJpeg.h"

#include <QImageWriter>
#include <QSaveFile>

namespace images {

bool SaveAsJpeg(const QImage& picture, const QString& path, int quality) {
    if (picture.isNull()) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QImageWriter writer(&file, "jpg");
    writer.setQuality(quality);
    return writer.write(picture) && file.commit();
}

} // namespace images
