// Where a settings window opens: beside its main window, where it hides neither the main window's
// caption buttons nor itself behind the screen's edges.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace gui {

/// How far below the owner's top a window that cannot stand beside it starts: clear of the
/// owner's caption bar and its buttons.
inline constexpr int CaptionClearance = 48;

/// The top left corner for a window of size: right of owner, else left of it, else over the owner
/// below its caption; moved inside screen (the screen's free area) where it would stick out.
QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& screen);

} // namespace gui
