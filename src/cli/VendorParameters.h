// The vendor's parameters as the commands that need them read them at their start.
#pragma once

#include "vendor/ParameterSlots.h"

namespace cli {

/// Reads the start page as start-up does; tells on standard error when it could not be read,
/// in which case the defaults are returned.
vendor::VendorParameters ReadVendorParameters();

} // namespace cli
