// Puts a window into or out of the top-most layer without moving or resizing it.
#include "gui/OnTopSwitch.h"

#include <QWidget>
#include <QWindow>

namespace gui {

namespace {

// QWidget::setWindowFlag would hide and recreate a shown window; its system window takes the
// flag in place, and the widget is only told.
void SetStaysOnTop(QWidget& window, bool on) {
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle()) {
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
    }
}

} // namespace

void MakeTopMost(QWidget& window) {
    SetStaysOnTop(window, true);
}

void MakeNormal(QWidget& window) {
    SetStaysOnTop(window, false);
}

} // namespace gui
