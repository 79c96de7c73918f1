// Reading the vendor's start page into the parameter slots.
#pragma once

#include "vendor/ParameterSlots.h"

#include <QString>

namespace vendor {

/// The text a start page must hold to be read.
inline constexpr char16_t StartPageMarker[] = u"skellan";

struct StartPageOutcome {
    QString host; ///< the host whose answer was used; "" when neither answered
    bool markerFound = false;
    bool pairsFound = false; ///< the answer held at least one "#"
};

/// Fetches the start page (primary host with the short wait, then the secondary when the first
/// answer is blank) and, when it holds the marker, fills parameters.slots and derives the server
/// folder from its slot.
StartPageOutcome ReadStartPage(VendorParameters& parameters);

} // namespace vendor
