// Puts a window into or out of the top-most layer without moving or resizing it.
#pragma once

class QWidget;

namespace gui {

void MakeTopMost(QWidget& window);
void MakeNormal(QWidget& window);

} // namespace gui
