// JD item pages read with hostile markers: the marker page up to the first NUL byte, the item
// page after it (both GBK).
#include "FuzzSupport.h"
#include "ItemFields.h"
#include "vendor/ItemPageMarkers.h"
#include "vendor/ParameterPage.h"
#include "web/Gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::Bytes(data, size);
    const qsizetype split = input.indexOf('\0');
    QStringList markers(vendor::ItemPageMarkerCount);
    vendor::ParseParameterPage(web::FromGbk(split < 0 ? input : input.left(split)), markers);
    item::ProductMarkers productMarkers(markers);
    fuzz::ReadItemFields(web::FromGbk(split < 0 ? QByteArray() : input.mid(split + 1)),
                         productMarkers);
    return 0;
}
