// Empties a text box at every click into it.
#include "gui/ClearOnClick.h"

#include <QEvent>
#include <QLineEdit>

namespace gui {

namespace {

class ClearOnClickFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A disabled box sees the press too; its text belongs to the command that disabled it.
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::MouseButtonPress && box->isEnabled()) {
            box->clear();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ClearOnClick(QLineEdit* box) {
    box->installEventFilter(new ClearOnClickFilter(box));
}

} // namespace gui
