// The main window's frame: the skinned caption bar on top, borders left, right and at the bottom,
// the window's content in the middle. It gives the window its outline and least size.
#pragma once

#include <QWidget>

namespace gui {

class JsBorder;
class JsCaption;

class SkinnedFrame : public QWidget {
    Q_OBJECT

public:
    /// Takes content; the frame fills parentWindow, which it makes frameless.
    SkinnedFrame(QWidget* content, QWidget* parentWindow);

    /// The skin file of the bar and the three borders.
    void setSkinPath(const QString& path);

    JsCaption* caption() const { return m_caption; }
    JsBorder* border(int borderType) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Borders, outline and least size after the window's size or the bar's state changed.
    void followBarState();

    JsCaption* m_caption;
    JsBorder* m_borders[3];
};

} // namespace gui
