// The check a text box runs on every change of its text, as the shop keeper types.
#pragma once

#include <QString>

class QLineEdit;

namespace gui {

/// After every change of box's text, problemOf's message (when not "") is shown in a box over
/// box's window and the focus goes back to box; the text stays as typed.
void CheckWhileTyping(QLineEdit* box, QString (*problemOf)(const QString& text));

} // namespace gui
