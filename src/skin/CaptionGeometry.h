// Where the caption bar draws what its skin holds: the buttons' measures, the title and the icon.
#pragma once

#include "skin/CaptionButtons.h"
#include "skin/SkinFile.h"

#include <QPoint>

namespace skin {

/// The bar's state as far as the buttons' pictures go.
struct CaptionLook {
    bool maximised = false; ///< the bar keeps the window maximised: restore pictures
    bool minimised = false; ///< no maximise picture
    bool onTop = false;
};

/// FROMRIGHT, FROMTOP and ICONSPACE of skin, and the sizes of the pictures the buttons show in
/// look.
CaptionMetrics CaptionMetricsOf(const Skin& skin, const CaptionLook& look);

/// Where the bar draws its title (the shadow one pixel up and left of it) and the window's icon,
/// from XOFFSET, YOFFSET and XOFFSET2 of skin.
struct TitlePlaces {
    QPoint title;
    QPoint shadow;
    QPoint icon;
};

TitlePlaces TitlePlacesOf(const Skin& skin);

} // namespace skin
