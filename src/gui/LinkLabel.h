// A label that acts as a link: underlined, a pointing hand, reachable by Tab, and a signal when
// clicked or when Enter or Space is pressed on it.
#pragma once

#include <QLabel>

namespace gui {

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace gui
