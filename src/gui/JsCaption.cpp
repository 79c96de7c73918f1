// The skinned caption bar: title, icon and the close, maximise/restore, minimise and on-top
// buttons, drawn from a skin file; it moves its window and maximises it to the work area.
#include "gui/JsCaption.h"

#include "gui/OnTopSwitch.h"
#include "gui/PlainCaption.h"
#include "skin/CaptionGeometry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;
using skin::CaptionButton;

namespace gui {

namespace {

// A bar without a skin keeps a height that can still be grabbed and shows its title.
constexpr int kUnskinnedHeight = 24;
// Side in pixels of the square that the window icon is painted into, at the icon place the skin
// gives.
constexpr int kIconSide = 16;

// The order in which paintEvent visits the buttons. Each one is drawn only where buttonRect gives
// a non-empty place, so the skin and the options decide which buttons appear.
const CaptionButton allButtons[] = {CaptionButton::Close, CaptionButton::Maximise,
                                    CaptionButton::Minimise, CaptionButton::OnTop};

} // namespace

// The back colour starts as the palette's button-text colour and the fore colour as white, so a
// plain bar is readable before any skin or colour property is set.
JsCaption::JsCaption(QWidget* parent)
    : QWidget(parent), m_backColor(palette().color(QPalette::ButtonText)) {
    // Tracking lets hover looks follow the pointer without a button being held.
    setMouseTracking(true);
    setFixedHeight(kUnskinnedHeight);
    // Goes through setMovable so the open-hand cursor is set along with the flag.
    setMovable(true);
}

void JsCaption::setPath(const QString& path) {
    setSkin(path, skin::ReadSkinFile(path));
}

void JsCaption::setSkin(const QString& path, const skin::Skin& skin) {
    m_path = path;
    m_skin = skin;
    // The bar's height follows the TOPLEFT picture, so a corner 30 pixels high makes a 30-pixel
    // bar. Without that picture the bar keeps kUnskinnedHeight.
    setFixedHeight(plain() ? kUnskinnedHeight : m_skin.picture(u"TOPLEFT"_s).height());
    // Runs after m_skin is stored, because applySkinColours reads the new skin.
    applySkinColours();
    update();
}

// The skin's colours replace the bar's and the window's; a skin without them keeps those.
void JsCaption::applySkinColours() {
    if (m_skin.hasNumber(u"FORECOLOR"_s)) {
        m_foreColor = skin::ColourFromNumber(m_skin.number(u"FORECOLOR"_s));
    }
    if (m_skin.hasNumber(u"BackColor"_s)) {
        m_backColor = skin::ColourFromNumber(m_skin.number(u"BackColor"_s));
    }
    if (m_skin.hasNumber(u"PARENTBACKCOLOR"_s)) {
        // The window's palette is copied, changed in its Window role only, and set back, so its
        // other roles keep their values.
        QPalette palette = window()->palette();
        palette.setColor(QPalette::Window,
                         skin::ColourFromNumber(m_skin.number(u"PARENTBACKCOLOR"_s)));
        window()->setPalette(palette);
    }
}

void JsCaption::setMovable(bool movable) {
    m_movable = movable;
    setCursor(movable ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void JsCaption::setStyle(int style) {
    m_options.style = style;
    update();
    // Style decides which buttons act and highlight and whether a double click maximises, so
    // listeners are told just as for a change of window state.
    Q_EMIT barStateChanged();
}

void JsCaption::setShowIcon(bool show) {
    m_showIcon = show;
    update();
}

void JsCaption::setControlBox(bool show) {
    m_options.controlBox = show;
    update();
}

void JsCaption::setOnTop(bool onTop) {
    m_onTop = onTop;
    // Setting the flag to the value it already has still calls MakeTopMost or MakeNormal on the
    // window again.
    if (onTop) {
        MakeTopMost(*window());
    } else {
        MakeNormal(*window());
    }
    update();
}

void JsCaption::setShowOnTop(bool show) {
    m_options.showOnTop = show;
    update();
}

void JsCaption::setBackColor(const QColor& colour) {
    m_backColor = colour;
    update();
}

void JsCaption::setForeColor(const QColor& colour) {
    m_foreColor = colour;
    update();
}

skin::BarState JsCaption::barState() const {
    // Maximised is taken from the bar's own record, not from the window's system state; minimised
    // comes from the window.
    return skin::BarStateOf(maximisedByBar(), window()->isMinimized());
}

void JsCaption::toggleMaximised() {
    QWidget* parentWindow = window();
    // Restoring puts back the geometry that m_maximisation saved when it maximised, not the
    // window's current geometry.
    if (maximisedByBar()) {
        parentWindow->setGeometry(m_maximisation.restore());
    } else {
        // The current geometry is handed over as the one to restore later.
        maximiseFrom(parentWindow->geometry());
    }
    Q_EMIT barStateChanged();
    update();
}

void JsCaption::maximiseFrom(const QRect& normal) {
    const QScreen* screen = window()->screen();
    // With no screen, an empty rectangle is passed as the work area. When maximise gives no
    // rectangle, the window is not moved, and the message stays set for paintEvent to draw.
    const auto filled =
        m_maximisation.maximise(normal, screen != nullptr ? screen->availableGeometry() : QRect());
    if (!filled) {
        m_message = u"调用 SystemParametersInfo 失败"_s;
        return;
    }
    // A later success clears the message so it is no longer drawn.
    m_message.clear();
    window()->setGeometry(*filled);
}

bool JsCaption::plain() const {
    // A skin file that is missing or is not a skin has no TOPLEFT picture, so all of these cases
    // make the bar plain, as does a skin without bar pictures.
    return m_skin.picture(u"TOPLEFT"_s).isNull();
}

skin::CaptionMetrics JsCaption::metrics() const {
    // The skin's metrics depend on the maximised, minimised and on-top state. A plain bar then
    // replaces the placement numbers with the plain ones and keeps the skin's button sizes.
    skin::CaptionMetrics metrics = skin::CaptionMetricsOf(
        m_skin, {maximisedByBar(), barState() == skin::BarState::Minimised, m_onTop});
    if (plain()) {
        metrics.fromRight = kPlainFromRight;
        metrics.fromTop = kPlainFromTop;
        metrics.iconSpace = kPlainIconSpace;
    }
    // A button the skin has no picture for is drawn plain.
    const auto orPlain = [](QSize& size) {
        if (size.isEmpty()) {
            size = kPlainButtonSize;
        }
    };
    orPlain(metrics.close);
    orPlain(metrics.minimise);
    orPlain(metrics.onTop);
    // When minimised, the maximise button is not given the plain size, so a skin with no picture
    // for it there leaves it with an empty size.
    if (barState() != skin::BarState::Minimised) {
        orPlain(metrics.maximise);
    }
    return metrics;
}

QRect JsCaption::buttonRect(CaptionButton button) const {
    // Drawing and hit testing both call the skin functions with the same options, metrics and
    // width, so a button is hit exactly where it is drawn. Both are worked out afresh on each
    // call.
    return skin::ButtonRect(button, m_options, metrics(), width());
}

CaptionButton JsCaption::buttonAt(QPoint point) const {
    return skin::ButtonAt(point, m_options, metrics(), width());
}

skin::ButtonLook JsCaption::lookOf(CaptionButton button) const {
    // Pressed wins over pointer-over, so a held button looks pressed even after the pointer leaves
    // it. The hover look appears only for styles under which ButtonHighlights allows it.
    if (m_pressed == button) {
        return skin::ButtonLook::Pressed;
    }
    if (m_over == button && skin::ButtonHighlights(button, style())) {
        return skin::ButtonLook::PointerOver;
    }
    return skin::ButtonLook::Normal;
}

void JsCaption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Without pictures the bar is its back colour, on which the title reads in its fore colour.
    const PlainColours plainColours{m_backColor, m_foreColor};
    // Painting goes back to front: plain ground, the TOPMID strip across the full width, the two
    // corners, the icon, the buttons, then the text.
    if (plain()) {
        painter.fillRect(rect(), plainColours.ground);
    }
    const QImage middle = m_skin.picture(u"TOPMID"_s);
    if (!middle.isNull()) {
        // The brush tiles the middle picture, so a narrow strip fills any bar width.
        painter.fillRect(QRect(0, 0, width(), middle.height()), QBrush(middle));
    }
    painter.drawImage(0, 0, m_skin.picture(u"TOPLEFT"_s));
    const QImage right = m_skin.picture(u"TOPRIGHT"_s);
    // The right corner is anchored to the right edge: for a bar 400 wide and a picture 20 wide it
    // lands at x 380. A null picture has width 0 and draws nothing.
    painter.drawImage(width() - right.width(), 0, right);

    const skin::TitlePlaces places = skin::TitlePlacesOf(m_skin);
    if (m_showIcon) {
        const QIcon icon = window()->windowIcon();
        if (!icon.isNull()) {
            icon.paint(&painter, places.icon.x(), places.icon.y(), kIconSide, kIconSide);
        }
    }
    // Each button picks its picture by look, maximised state and on-top state. When the skin lacks
    // that picture, the button is drawn plain at the same place.
    for (CaptionButton button : allButtons) {
        const QRect place = buttonRect(button);
        if (place.isEmpty()) {
            continue;
        }
        const skin::ButtonLook look = lookOf(button);
        const QImage picture =
            m_skin.picture(skin::ButtonPicture(button, look, maximisedByBar(), m_onTop));
        if (picture.isNull()) {
            DrawPlainButton(painter, place, button, look, maximisedByBar(), m_onTop, plainColours);
        } else {
            painter.drawImage(place.topLeft(), picture);
        }
    }

    painter.setFont(font());
    const QString title = window()->windowTitle();
    if (plain()) {
        painter.setPen(m_foreColor);
        // The plain title runs from the title x to the right edge over the bar's full height,
        // centred vertically.
        painter.drawText(QRect(places.title.x(), 0, width(), height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    } else {
        // The back colour shadows the title on the skin's pictures.
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
        painter.setPen(m_backColor);
        // The shadow is drawn first so that the fore-coloured title covers it. The offset between
        // the two places comes from the skin.
        painter.drawText(QRect(places.shadow, size()), flags, title);
        painter.setPen(m_foreColor);
        painter.drawText(QRect(places.title, size()), flags, title);
    }
    if (!m_message.isEmpty()) {
        // The maximise failure message is drawn centred over everything, in the fore colour, which
        // is the pen both title branches end with.
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_message);
    }
}

void JsCaption::mouseMoveEvent(QMouseEvent* event) {
    // update is asked for only when the button under the pointer changes, not on every move.
    const CaptionButton over = buttonAt(event->position().toPoint());
    if (over != m_over) {
        m_over = over;
        update();
    }
    // The system moves the window once the pointer has really been dragged, so that a double
    // click still reaches the bar.
    if (m_movePending && (event->position().toPoint() - m_pressAt).manhattanLength() >=
                             QApplication::startDragDistance()) {
        // Cleared first so that one press starts at most one system move. With a drag distance of
        // 10, moving 6 right and 4 down (Manhattan length 10) starts it.
        m_movePending = false;
        // A window that has no native handle yet is not moved.
        if (QWindow* handle = window()->windowHandle()) {
            handle->startSystemMove();
        }
    }
}

void JsCaption::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const CaptionButton button = buttonAt(at);
    // A press on a button only marks it; the click itself happens on release over the same button.
    if (button != CaptionButton::None) {
        m_pressed = button;
        update();
    } else if (m_movable && !maximisedByBar()) {
        m_movePending = true;
        m_pressAt = at;
    }
}

void JsCaption::mouseReleaseEvent(QMouseEvent* event) {
    // Any release cancels a move that never reached the drag distance.
    m_movePending = false;
    if (event->button() != Qt::LeftButton || m_pressed == CaptionButton::None) {
        return;
    }
    const CaptionButton pressed = m_pressed;
    m_pressed = CaptionButton::None;
    update();
    // Releasing away from the pressed button drops the click.
    if (buttonAt(event->position().toPoint()) == pressed) {
        click(pressed);
    }
}

void JsCaption::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click on empty bar space toggles maximisation only for styles that allow it, and is
    // used up either way. Any other double click, including one on a button, is handled as a
    // press, so the button's second click still counts.
    if (event->button() == Qt::LeftButton &&
        buttonAt(event->position().toPoint()) == CaptionButton::None) {
        if (skin::DoubleClickMaximises(style())) {
            toggleMaximised();
        }
        return;
    }
    mousePressEvent(event);
}

void JsCaption::leaveEvent(QEvent*) {
    // Leaving the bar clears the hover look.
    m_over = CaptionButton::None;
    update();
}

void JsCaption::click(CaptionButton button) {
    // Under some styles a button can be drawn and pressed yet do nothing.
    if (!skin::ButtonActs(button, style())) {
        return;
    }
    switch (button) {
    case CaptionButton::Close:
        // close goes through the window's close event, which may refuse it.
        window()->close();
        break;
    case CaptionButton::Maximise:
        toggleMaximised();
        break;
    case CaptionButton::Minimise:
        window()->showMinimized();
        break;
    case CaptionButton::OnTop:
        setOnTop(!m_onTop);
        break;
    case CaptionButton::None:
        break;
    }
}

void JsCaption::showEvent(QShowEvent*) {
    // The filter is installed at show time, when window() is the real top level. It is moved if
    // the bar now sits in a different window.
    if (m_watched != window()) {
        if (m_watched != nullptr) {
            m_watched->removeEventFilter(this);
        }
        m_watched = window();
        m_watched->installEventFilter(this);
    }
}

bool JsCaption::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_watched) {
        return false;
    }
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // A window maximised by the system (a key, the window manager) is maximised the bar's way
        // instead, so that it keeps the task bar in view and comes back to where it was.
        if (m_watched->isMaximized()) {
            // Deferred by a zero timer so that the system's maximise finishes before it is undone.
            // The state is checked again because it may have changed in between.
            QTimer::singleShot(0, this, [this] {
                if (!m_watched->isMaximized()) {
                    return;
                }
                // normalGeometry is read before showNormal so that the restore rectangle is the
                // one from before the system maximised.
                const QRect normal = m_watched->normalGeometry();
                m_watched->showNormal();
                // If the bar already had the window maximised, the window only leaves the system
                // state and the bar's earlier restore rectangle is kept.
                if (!maximisedByBar()) {
                    maximiseFrom(normal);
                    Q_EMIT barStateChanged();
                }
            });
        }
        // Minimise and restore by the system also reach listeners through this signal.
        Q_EMIT barStateChanged();
        update();
        break;
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
        update();
        break;
    default:
        break;
    }
    // Always returns false so the window still handles every event itself.
    return false;
}

} // namespace gui
