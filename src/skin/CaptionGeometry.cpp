// Where the caption bar draws what its skin holds: the buttons' measures, the title and the icon.
#include "skin/CaptionGeometry.h"

using namespace Qt::StringLiterals;

namespace skin {

// Each size is that of the button's Normal picture under the window's maximised and on-top state,
// so a maximised bar measures the restore pictures.
CaptionMetrics CaptionMetricsOf(const Skin& skin, const CaptionLook& look) {
    CaptionMetrics metrics;
    metrics.fromRight = skin.number(u"FROMRIGHT"_s);
    metrics.fromTop = skin.number(u"FROMTOP"_s);
    metrics.iconSpace = skin.number(u"ICONSPACE"_s);
    const auto size = [&](CaptionButton button) {
        return skin.picture(ButtonPicture(button, ButtonLook::Normal, look.maximised, look.onTop))
            .size();
    };
    metrics.close = size(CaptionButton::Close);
    // While minimised the maximise size stays empty.
    if (!look.minimised) {
        metrics.maximise = size(CaptionButton::Maximise);
    }
    metrics.minimise = size(CaptionButton::Minimise);
    metrics.onTop = size(CaptionButton::OnTop);
    return metrics;
}

TitlePlaces TitlePlacesOf(const Skin& skin) {
    const int x = skin.number(u"XOFFSET"_s);
    const int y = skin.number(u"YOFFSET"_s);
    // With XOFFSET 4 and YOFFSET 10, the title goes at (21, 10), its shadow at (20, 9) and the
    // icon at (XOFFSET2, 12); a number missing from the skin counts as 0.
    return {QPoint(x + 17, y), QPoint(x + 16, y - 1), QPoint(skin.number(u"XOFFSET2"_s), y + 2)};
}

} // namespace skin
