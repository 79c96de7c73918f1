// What the caption bar draws by itself where its skin has no pictures.
#include "gui/PlainCaption.h"

#include <QPainter>

using skin::ButtonLook;
using skin::CaptionButton;

namespace gui {

namespace {

// The ground under a button: the bar's own, lighter under the pointer (red for close, as
// systems warn of it), darker while pressed.
QColor ButtonGround(CaptionButton button, ButtonLook look, const QColor& ground) {
    switch (look) {
    case ButtonLook::Pressed:
        return ground.darker(140);
    case ButtonLook::PointerOver:
        return button == CaptionButton::Close ? QColor(200, 40, 40) : ground.lighter(130);
    case ButtonLook::Normal:
        break;
    }
    return ground;
}

} // namespace

void DrawPlainButton(QPainter& painter, const QRect& place, CaptionButton button, ButtonLook look,
                     bool maximised, bool onTop, const PlainColours& colours) {
    painter.save();
    const QColor ground = ButtonGround(button, look, colours.ground);
    painter.fillRect(place, ground);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colours.mark, 1));
    painter.setBrush(Qt::NoBrush);
    // The marks fill a square of 10 pixels in the middle of the button.
    const QRect mark(place.center() - QPoint(4, 4), QSize(10, 10));
    switch (button) {
    case CaptionButton::Close:
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(colours.mark, 1.5));
        painter.drawLine(mark.topLeft(), mark.bottomRight());
        painter.drawLine(mark.topRight(), mark.bottomLeft());
        break;
    case CaptionButton::Maximise:
        if (maximised) {
            // Restore: the window in front of the place it comes back to.
            painter.drawRect(mark.adjusted(3, 0, 0, -3));
            painter.fillRect(mark.adjusted(0, 3, -3, 0), ground);
            painter.drawRect(mark.adjusted(0, 3, -3, 0));
        } else {
            painter.drawRect(mark.adjusted(0, 0, -1, -1));
            painter.drawLine(mark.topLeft() + QPoint(0, 1), mark.topRight() + QPoint(-1, 1));
        }
        break;
    case CaptionButton::Minimise:
        painter.fillRect(QRect(mark.left(), mark.bottom() - 1, mark.width(), 2), colours.mark);
        break;
    case CaptionButton::OnTop:
        // A pin: filled while the window stays on top.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(onTop ? QBrush(colours.mark) : QBrush(Qt::NoBrush));
        painter.drawEllipse(QRect(mark.left() + 2, mark.top(), 6, 6));
        painter.drawLine(QPoint(mark.left() + 5, mark.top() + 6), mark.bottomLeft() + QPoint(5, 0));
        break;
    case CaptionButton::None:
        break;
    }
    painter.restore();
}

} // namespace gui
