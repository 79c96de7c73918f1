// The own-shop page markers ("c_f_mydp.htm"): how the user's own shop pages are read.
#include "vendor/ShopPageMarkers.h"

#include "vendor/VendorServer.h"

namespace vendor {

QStringList FetchShopPageMarkers(const QString& serverFolder) {
    QStringList markers(ShopPageMarkerCount);
    ParseParameterPage(FetchMarkedPage(path::ShopPageMarkers(serverFolder),
                                       QString::fromUtf16(ShopPageMarkersQuery),
                                       QString::fromUtf16(ShopPageMarkersMarker)),
                       markers);
    return markers;
}

} // namespace vendor
