// Which window edges a border resizes from the point the pointer is at.
#pragma once

#include <QPoint>
#include <QSize>

namespace skin {

/// Where a border is docked.
enum class BorderType { None = 0, Left = 1, Right = 2, Bottom = 3 };

/// Within this many pixels of a border's end the corner is resized.
inline constexpr int kCornerReach = 10;

/// The window edges pressing at point of a border of size resizes: a side, or the bottom corner
/// at the border's ends. None for BorderType::None.
Qt::Edges BorderEdges(BorderType type, QPoint point, QSize size);

} // namespace skin
