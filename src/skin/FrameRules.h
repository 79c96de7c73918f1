// How a skinned window's frame follows the caption bar's window state: borders, shape, least size.
#pragma once

#include <QColor>
#include <QPolygon>
#include <QSize>

namespace skin {

/// The window state as the caption bar sees it.
enum class BarState { Minimised = 0, MaximisedByBar = 1, Normal = 2 };

BarState BarStateOf(bool maximisedByBar, bool minimised);

/// The borders show unless the bar keeps the window maximised.
bool BordersVisible(BarState state);

/// Whether the borders resize the window: only under a bar of Style 1 that does not keep the
/// window maximised.
bool BordersResize(int style, bool maximisedByBar);

/// The window's outline in its normal state: a rectangle w by h with the two top corners cut.
QPolygon WindowRegion(QSize size);

/// The least size of a normal window (pixels).
inline constexpr QSize kLeastSize{296, 148};

/// size grown to at least kLeastSize.
QSize HeldSize(QSize size);

/// A colour number of the skin: 0xBBGGRR.
QColor ColourFromNumber(qint32 number);

} // namespace skin
