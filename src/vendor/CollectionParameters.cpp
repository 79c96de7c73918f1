// The collection parameters ("copy_fwz21.htm"): how JD shop and category pages are crawled.
#include "vendor/CollectionParameters.h"

#include "vendor/VendorServer.h"

namespace vendor {

QStringList FetchCollectionParameters(const QString& serverFolder) {
    QStringList parameters(CollectionParameterCount);
    ParseParameterPage(FetchMarkedPage(path::CollectionParameters(serverFolder),
                                       QString::fromUtf16(CollectionParametersQuery),
                                       QString::fromUtf16(CollectionParametersMarker)),
                       parameters);
    return parameters;
}

} // namespace vendor
