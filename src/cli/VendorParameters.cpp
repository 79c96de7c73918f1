// The vendor's parameters as the commands that need them read them at their start.
#include "cli/VendorParameters.h"

#include "cli/Cli.h"
#include "vendor/StartPage.h"

using namespace Qt::StringLiterals;

namespace cli {

vendor::VendorParameters ReadVendorParameters() {
    vendor::VendorParameters parameters;
    if (!vendor::ReadStartPage(parameters).markerFound) {
        Err() << u"The vendor's start page could not be read: working with the default "
                 u"parameters.\n"_s;
    }
    return parameters;
}

} // namespace cli
