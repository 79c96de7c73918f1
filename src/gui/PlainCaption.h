// What the caption bar draws by itself where its skin has no pictures: a bar in its back colour,
// on which the title in its fore colour reads, and plain buttons.
#pragma once

#include "skin/CaptionButtons.h"

#include <QColor>
#include <QRect>
#include <QSize>

class QPainter;

namespace gui {

/// A plain button's size, and where the buttons sit on a bar without pictures.
inline constexpr QSize kPlainButtonSize{26, 18};
inline constexpr int kPlainFromTop = 3;
inline constexpr int kPlainFromRight = 2;
inline constexpr int kPlainIconSpace = 2;

/// The colours of a plain bar: its ground and its title and button marks.
struct PlainColours {
    QColor ground;
    QColor mark;
};

/// Draws button into place: its mark (a cross, a square or two, a bar, a pin) on a ground that
/// shows the pointer over it and the press.
void DrawPlainButton(QPainter& painter, const QRect& place, skin::CaptionButton button,
                     skin::ButtonLook look, bool maximised, bool onTop,
                     const PlainColours& colours);

} // namespace gui
