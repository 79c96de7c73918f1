// A picture shown whole in the room it has: made smaller when it is larger than that, never larger.
#pragma once

#include <QLabel>

namespace gui {

/// Holds the picture as given (pixmap() returns it unchanged) and asks for no more room than
/// room, so that a large picture neither hides parts of itself nor stretches its window.
class FittedPicture : public QLabel {
    Q_OBJECT

public:
    explicit FittedPicture(QSize room, QWidget* parent = nullptr);

    QSize sizeHint() const override { return m_room; }
    QSize minimumSizeHint() const override { return m_room; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_room;
};

} // namespace gui
