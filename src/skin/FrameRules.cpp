// How a skinned window's frame follows the caption bar's window state: borders, shape, least size.
#include "skin/FrameRules.h"

namespace skin {

BarState BarStateOf(bool maximisedByBar, bool minimised) {
    if (maximisedByBar) {
        return BarState::MaximisedByBar;
    }
    return minimised ? BarState::Minimised : BarState::Normal;
}

bool BordersVisible(BarState state) {
    return state != BarState::MaximisedByBar;
}

bool BordersResize(int style, bool maximisedByBar) {
    return style == 1 && !maximisedByBar;
}

QPolygon WindowRegion(QSize size) {
    const int w = size.width();
    const int h = size.height();
    return QPolygon({{0, h}, {0, 3}, {3, 0}, {w - 3, 0}, {w, 4}, {w, h}, {0, h}});
}

QSize HeldSize(QSize size) {
    return size.expandedTo(kLeastSize);
}

QColor ColourFromNumber(qint32 number) {
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

} // namespace skin
