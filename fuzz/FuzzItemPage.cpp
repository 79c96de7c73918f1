// JD item pages read with the markers the sandbox market publishes for its pages.
#include "FuzzSupport.h"
#include "ItemFields.h"
#include "VendorPages.h"
#include "vendor/ItemPageMarkers.h"
#include "vendor/ParameterPage.h"
#include "web/Gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QStringList markers = [] {
        QStringList parsed(vendor::ItemPageMarkerCount);
        vendor::ParseParameterPage(sandbox::vendor::ItemMarkersPage(), parsed);
        return parsed;
    }();
    item::ProductMarkers productMarkers(markers);
    fuzz::ReadItemFields(web::FromGbk(fuzz::Bytes(data, size)), productMarkers);
    return 0;
}
