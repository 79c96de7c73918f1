// The check a text box runs on every change of its text.
#include "gui/CheckWhileTyping.h"

#include "gui/Dialogs.h"

#include <QLineEdit>

namespace gui {

void CheckWhileTyping(QLineEdit* box, QString (*problemOf)(const QString& text)) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box, problemOf](const QString& text) {
        const QString problem = problemOf(text);
        if (!problem.isEmpty()) {
            ShowMessage(box->window(), problem);
            box->setFocus();
        }
    });
}

} // namespace gui
