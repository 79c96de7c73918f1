// The vendor's parameters as the commands that need them read them at their start.
#include "app/cli/VendorParameters.h"

#include "app/StartPage.h"
#include "app/cli/Cli.h"

using namespace Qt::StringLiterals;

namespace app::cli {

VendorParameters ReadVendorParameters() {
    VendorParameters parameters;
    if (!ReadStartPage(parameters).markerFound) {
        Err() << u"The vendor's start page could not be read: working with the default "
                 u"parameters.\n"_s;
    }
    return parameters;
}

} // namespace app::cli
