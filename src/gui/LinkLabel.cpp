// A label that acts as a link.
#include "gui/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace gui {

// The style sheet gives the link colour, a dotted focus frame, and grey text when disabled.
LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // The transparent border keeps the label's size when the focus frame appears.
    setStyleSheet(QStringLiteral("QLabel { color: #1a5fb4; border: 1px dotted transparent; }"
                                 "QLabel:focus { border-color: #1a5fb4; }"
                                 "QLabel:disabled { color: #8c8c8c; }"));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release inside the label signals a click, so pressing and dragging off cancels it.
    // The base handler still runs for every release.
    if (isEnabled() && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    // Only these three keys click, and they are accepted so they go no further. Other keys are
    // left to QLabel.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT clicked();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

} // namespace gui
