// Empties a text box at every click into it, so that a prompt or an old address never has to be
// deleted by hand.
#pragma once

#include <QObject>

class QLineEdit;

namespace gui {

/// Installs the behaviour on box; it lives as long as the box.
void ClearOnClick(QLineEdit* box);

} // namespace gui
