// The vendor's parameters as the commands that need them read them at their start.
#pragma once

#include "app/ParameterSlots.h"

namespace app::cli {

/// Reads the start page as start-up does; tells on standard error when it could not be read,
/// in which case the defaults are returned.
VendorParameters ReadVendorParameters();

} // namespace app::cli
