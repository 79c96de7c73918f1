// The vendor's parameter pages: pairs of value and index read into the lists of every page.
#include "FuzzSupport.h"
#include "vendor/ItemPageMarkers.h"
#include "vendor/ParameterPage.h"
#include "web/Gbk.h"

#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString page = web::FromGbk(fuzz::Bytes(data, size));
    for (const int count : {0, 1, vendor::ItemPageMarkerCount}) {
        QStringList target(count);
        vendor::ParseParameterPage(page, target);
        FUZZ_CHECK(target.size() == count);
        if (count > 0) {
            static_cast<void>(vendor::TextAfterTriple(page, target, {0, count / 2, count - 1}));
        }
    }
    return 0;
}
