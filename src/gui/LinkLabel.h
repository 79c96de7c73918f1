// A label that acts as a link: underlined, a pointing hand, and a signal when clicked.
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
};

} // namespace gui
