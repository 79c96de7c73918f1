// The collection's parameters from the vendor server and what their indices stand for.
#include "urls/CollectionParameters.h"

#include "app/ParameterSlots.h"
#include "web/VendorServer.h"

namespace urls {

namespace {

// The id and name clean-up markers that every list page shares.
ListPageMarkers CommonMarkers(const QStringList& p) {
    ListPageMarkers markers;
    markers.idStart = p.at(11);
    markers.idEnd = p.at(12);
    markers.idCut = p.at(13);
    markers.nameRemoved = p.at(20);
    markers.nameRemoved2 = p.at(21);
    return markers;
}

CategoryLayout Layout(const QStringList& p, int regionStart, int regionEnd, int product,
                      int nameFirst, int nameSecond, int nameEnd) {
    CategoryLayout layout{p.at(regionStart), p.at(regionEnd), CommonMarkers(p)};
    layout.markers.product = p.at(product);
    layout.markers.nameFirst = p.at(nameFirst);
    layout.markers.nameSecond = p.at(nameSecond);
    layout.markers.nameEnd = p.at(nameEnd);
    return layout;
}

} // namespace

QStringList FetchCollectionParameters(const QString& serverFolder) {
    QStringList parameters(CollectionParameterCount);
    const QString page =
        web::FetchMarkedPage(web::vendor::CollectionParameters(serverFolder),
                             QString::fromUtf16(web::vendor::CollectionParametersQuery),
                             QString::fromUtf16(web::vendor::CollectionParametersMarker));
    app::ParseParameterPage(page, parameters);
    return parameters;
}

ListPageMarkers ShopListMarkers(const QStringList& p) {
    ListPageMarkers markers = CommonMarkers(p);
    markers.product = p.at(61);
    markers.nameFirst = p.at(62);
    markers.nameSecond = p.at(63);
    markers.nameEnd = p.at(64);
    return markers;
}

QList<CategoryLayout> CategoryLayouts(const QStringList& p) {
    // Layouts B and C share their name markers, which the page gives in the order 27, 25, 26.
    return {Layout(p, 8, 9, 10, 17, 18, 19), Layout(p, 14, 15, 16, 27, 25, 26),
            Layout(p, 22, 23, 24, 27, 25, 26)};
}

} // namespace urls
