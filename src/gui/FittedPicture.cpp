// A picture shown whole in the room it has.
#include "gui/FittedPicture.h"

#include <QPainter>

namespace gui {

FittedPicture::FittedPicture(QSize room, QWidget* parent) : QLabel(parent), m_room(room) {
    setFrameShape(QFrame::StyledPanel);
}

void FittedPicture::paintEvent(QPaintEvent* event) {
    // Only QFrame's painting runs, drawing the frame; QLabel's own painting is skipped, so the
    // pixmap is not also drawn at its full size.
    QFrame::paintEvent(event);
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        return;
    }
    const QRect room = contentsRect();
    QSize shown = picture.size();
    // Only shrinking: an 800x400 picture in a 200x200 room becomes 200x100, while a 100x50 picture
    // stays 100x50 and is centred.
    if (shown.width() > room.width() || shown.height() > room.height()) {
        shown.scale(room.size(), Qt::KeepAspectRatio);
    }
    QRect target(QPoint(), shown);
    target.moveCenter(room.center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture);
}

} // namespace gui
