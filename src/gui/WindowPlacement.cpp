// Where a settings window opens.
#include "gui/WindowPlacement.h"

#include <algorithm>

namespace gui {

namespace {

constexpr int gap = 8;

// Clamps a start so that length fits before the screen's end; the max is applied last, so a window
// longer than the screen starts at screenStart.
int Within(int at, int length, int screenStart, int screenLength) {
    return std::max(screenStart, std::min(at, screenStart + screenLength - length));
}

} // namespace

// Tries the right of owner, then its left, each with a gap of 8 and owner's top; otherwise it
// offsets by CaptionClearance from owner's corner. With owner x 100, width 600, a window 400 wide
// and a screen from 0 to 1000, right gives 708 + 400 > 1000 and left gives -308 < 0, so x is 100 +
// CaptionClearance.
QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& screen) {
    const int right = owner.x() + owner.width() + gap;
    const int left = owner.x() - gap - size.width();
    int x = owner.x() + CaptionClearance;
    int y = owner.y() + CaptionClearance;
    if (right + size.width() <= screen.x() + screen.width()) {
        x = right;
        y = owner.y();
    } else if (left >= screen.x()) {
        x = left;
        y = owner.y();
    }
    return {Within(x, size.width(), screen.x(), screen.width()),
            Within(y, size.height(), screen.y(), screen.height())};
}

} // namespace gui
