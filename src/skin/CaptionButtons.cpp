// The caption bar's buttons: where they sit, which picture each shows and which act under a Style.
#include "skin/CaptionButtons.h"

#include <array>

using namespace Qt::StringLiterals;

namespace skin {

namespace {

// This is the picture size that layout and hit testing use for each button; None has an empty
// size.
QSize PictureSize(CaptionButton button, const CaptionMetrics& metrics) {
    switch (button) {
    case CaptionButton::Close:
        return metrics.close;
    case CaptionButton::Maximise:
        return metrics.maximise;
    case CaptionButton::Minimise:
        return metrics.minimise;
    case CaptionButton::OnTop:
        return metrics.onTop;
    case CaptionButton::None:
        break;
    }
    return {};
}

} // namespace

// Nothing is shown without the control box. With it, Close is always shown, Maximise and Minimise
// are shown under any style but 0, and OnTop only when showOnTop is set.
bool ButtonShown(CaptionButton button, const CaptionOptions& options) {
    if (!options.controlBox) {
        return false;
    }
    switch (button) {
    case CaptionButton::Close:
        return true;
    case CaptionButton::Maximise:
    case CaptionButton::Minimise:
        return options.style != 0;
    case CaptionButton::OnTop:
        return options.showOnTop;
    case CaptionButton::None:
        break;
    }
    return false;
}

// Acting is separate from showing. Under style 3 the maximise button can be shown yet not act.
// Style 4 disables Close, and style 0 disables both Maximise and Minimise.
bool ButtonActs(CaptionButton button, int style) {
    switch (button) {
    case CaptionButton::Close:
        return style != 4;
    case CaptionButton::Maximise:
        return style != 0 && style != 3;
    case CaptionButton::Minimise:
        return style != 0;
    case CaptionButton::OnTop:
        return true;
    case CaptionButton::None:
        break;
    }
    return false;
}

// The on-top button acts under every style but never lights up.
bool ButtonHighlights(CaptionButton button, int style) {
    return button != CaptionButton::OnTop && ButtonActs(button, style);
}

// This is the same rule that decides whether the maximise button acts.
bool DoubleClickMaximises(int style) {
    return style != 0 && style != 3;
}

QRect ButtonRect(CaptionButton button, const CaptionOptions& options, const CaptionMetrics& metrics,
                 int barWidth) {
    // A hidden button gets an empty rectangle, which contains no point, so ButtonAt never picks
    // it.
    if (!ButtonShown(button, options)) {
        return {};
    }
    // Each shown button sits iconSpace left of its right neighbour.
    static constexpr std::array order{CaptionButton::Close, CaptionButton::Maximise,
                                      CaptionButton::Minimise, CaptionButton::OnTop};
    // The buttons are laid out from right to left. Take barWidth 400, fromRight 5, Close width 20
    // and iconSpace 2: Close spans x 375 to 394, right becomes 373, and a 20-wide Maximise starts
    // at 353.
    int right = barWidth - metrics.fromRight;
    for (CaptionButton next : order) {
        if (!ButtonShown(next, options)) {
            continue;
        }
        const QSize size = PictureSize(next, metrics);
        if (next == button) {
            return QRect(QPoint(right - size.width(), metrics.fromTop), size);
        }
        right -= size.width() + metrics.iconSpace;
    }
    return {};
}

CaptionButton ButtonAt(QPoint point, const CaptionOptions& options, const CaptionMetrics& metrics,
                       int barWidth) {
    // Both bounds are strict, and every button is tested against Close's height. With fromTop 4
    // and a close height of 18, only y from 5 to 21 can hit a button.
    if (!options.controlBox || point.y() <= metrics.fromTop ||
        point.y() >= metrics.fromTop + metrics.close.height()) {
        return CaptionButton::None;
    }
    // The first button in this order whose rectangle holds the point wins.
    for (CaptionButton button : {CaptionButton::Close, CaptionButton::Maximise,
                                 CaptionButton::Minimise, CaptionButton::OnTop}) {
        if (ButtonRect(button, options, metrics, barWidth).contains(point)) {
            return button;
        }
    }
    return CaptionButton::None;
}

QString ButtonPicture(CaptionButton button, ButtonLook look, bool maximised, bool onTop) {
    // Any look other than Pressed or PointerOver falls back to the normal picture.
    auto pick = [look](const QString& normal, const QString& pressed, const QString& over) {
        return look == ButtonLook::Pressed       ? pressed
               : look == ButtonLook::PointerOver ? over
                                                 : normal;
    };
    switch (button) {
    case CaptionButton::Close:
        return pick(u"CLOSE"_s, u"CLOSE2"_s, u"CLOSE3"_s);
    case CaptionButton::Maximise:
        // When maximised, the restore pictures are used: RES3 when pressed and RES2 under the
        // pointer.
        return maximised ? pick(u"RES1"_s, u"RES3"_s, u"RES2"_s)
                         : pick(u"MAX"_s, u"MAX2"_s, u"MAX3"_s);
    case CaptionButton::Minimise:
        return pick(u"MIN"_s, u"MIN2"_s, u"MIN3"_s);
    case CaptionButton::OnTop:
        // The on-top picture ignores look and follows only whether the window is on top.
        return onTop ? u"ONTOP3"_s : u"ONTOP1"_s;
    case CaptionButton::None:
        break;
    }
    return {};
}

} // namespace skin
