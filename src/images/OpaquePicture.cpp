// A picture as the window's picture boxes show it: opaque, transparent parts on white.
#include "images/OpaquePicture.h"

#include <QPainter>

namespace images {

QImage OpaquePicture(const QImage& picture) {
    if (!picture.hasAlphaChannel()) {
        return picture.convertToFormat(QImage::Format_RGB32);
    }
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    painter.end(); // the copy returned must see the finished drawing
    return opaque;
}

} // namespace images
