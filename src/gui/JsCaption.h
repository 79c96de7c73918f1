// The skinned caption bar: title, icon and the close, maximise/restore, minimise and on-top
// buttons, drawn from a skin file; it moves its window and maximises it to the work area.
#pragma once

#include "skin/BarMaximisation.h"
#include "skin/CaptionButtons.h"
#include "skin/FrameRules.h"
#include "skin/SkinFile.h"

#include <QColor>
#include <QWidget>

namespace gui {

class JsCaption : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Path READ path WRITE setPath)
    Q_PROPERTY(bool Movable READ movable WRITE setMovable)
    Q_PROPERTY(int Style READ style WRITE setStyle)
    Q_PROPERTY(bool ShowIcon READ showIcon WRITE setShowIcon)
    Q_PROPERTY(bool ControlBox READ controlBox WRITE setControlBox)
    Q_PROPERTY(bool ONTOP READ onTop WRITE setOnTop)
    Q_PROPERTY(bool SHOWONTOP READ showOnTop WRITE setShowOnTop)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(int Style2 READ style2 STORED false)

public:
    explicit JsCaption(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    /// Reads the skin file and redraws; a file that is missing or not a skin leaves the bar plain
    /// but working, with buttons it draws itself.
    void setPath(const QString& path);
    /// The skin read from path already, as the controls of one frame share it.
    void setSkin(const QString& path, const skin::Skin& skin);
    bool movable() const { return m_movable; }
    void setMovable(bool movable);
    int style() const { return m_options.style; }
    void setStyle(int style);
    bool showIcon() const { return m_showIcon; }
    void setShowIcon(bool show);
    bool controlBox() const { return m_options.controlBox; }
    void setControlBox(bool show);
    bool onTop() const { return m_onTop; }
    /// Puts the window into or out of the top-most layer at once.
    void setOnTop(bool onTop);
    bool showOnTop() const { return m_options.showOnTop; }
    void setShowOnTop(bool show);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& colour);
    /// The window state as the bar sees it: 0 minimised, 1 maximised by the bar, 2 normal.
    int style2() const { return int(barState()); }

    skin::BarState barState() const;
    bool maximisedByBar() const { return m_maximisation.maximised(); }
    /// Maximises the window to the screen's work area, or gives it back its earlier geometry.
    void toggleMaximised();
    /// The rectangle of a button as drawn now; empty when it is not shown.
    QRect buttonRect(skin::CaptionButton button) const;

Q_SIGNALS:
    /// The bar maximised or restored the window, or its Style changed.
    void barStateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    /// Whether the skin has no bar pictures: the bar then draws itself.
    bool plain() const;
    skin::CaptionMetrics metrics() const;
    skin::CaptionButton buttonAt(QPoint point) const;
    skin::ButtonLook lookOf(skin::CaptionButton button) const;
    void click(skin::CaptionButton button);
    void maximiseFrom(const QRect& normal);
    void applySkinColours();

    QString m_path;
    skin::Skin m_skin;
    skin::CaptionOptions m_options;
    bool m_movable = true;
    bool m_showIcon = true;
    bool m_onTop = false;
    QColor m_backColor;
    QColor m_foreColor{255, 255, 255};
    skin::BarMaximisation m_maximisation;
    skin::CaptionButton m_over = skin::CaptionButton::None;
    skin::CaptionButton m_pressed = skin::CaptionButton::None;
    QPoint m_pressAt; ///< where a press outside the buttons began, for moving the window
    bool m_movePending = false;
    QString m_message; ///< why the bar could not maximise
    QWidget* m_watched = nullptr;
};

} // namespace gui
