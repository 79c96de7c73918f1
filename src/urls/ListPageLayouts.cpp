// The list page layouts of a collection: how the collection parameters read a shop's product
// list answers and the three forms of a category page.
#include "urls/ListPageLayouts.h"

#include "vendor/CollectionParameters.h"

namespace urls {

namespace {

using namespace vendor::CollectionParameter;

// The id and name clean-up markers that every list page shares.
ListPageMarkers CommonMarkers(const QStringList& p) {
    ListPageMarkers markers;
    markers.idStart = p.at(IdBefore);
    markers.idEnd = p.at(IdAfter);
    markers.idCut = p.at(IdCut);
    markers.nameRemoved = p.at(NameRemoved);
    markers.nameRemoved2 = p.at(NameRemoved2);
    return markers;
}

CategoryLayout Layout(const QStringList& p, int regionStart, int regionEnd, int product,
                      vendor::MarkerTriple name) {
    CategoryLayout layout{p.at(regionStart), p.at(regionEnd), CommonMarkers(p)};
    layout.markers.product = p.at(product);
    layout.markers.nameFirst = p.at(name.first);
    layout.markers.nameSecond = p.at(name.second);
    layout.markers.nameEnd = p.at(name.end);
    return layout;
}

} // namespace

ListPageMarkers ShopListMarkers(const QStringList& p) {
    ListPageMarkers markers = CommonMarkers(p);
    markers.product = p.at(ShopProduct);
    markers.nameFirst = p.at(ShopNameFirst);
    markers.nameSecond = p.at(ShopNameSecond);
    markers.nameEnd = p.at(ShopNameEnd);
    return markers;
}

QList<CategoryLayout> CategoryLayouts(const QStringList& p) {
    // Layouts B and C share their name markers.
    const vendor::MarkerTriple nameA{NameFirstA, NameSecondA, NameEndA};
    const vendor::MarkerTriple nameBC{NameFirstBC, NameSecondBC, NameEndBC};
    return {Layout(p, RegionStartA, RegionEndA, ProductA, nameA),
            Layout(p, RegionStartB, RegionEndB, ProductB, nameBC),
            Layout(p, RegionStartC, RegionEndC, ProductC, nameBC)};
}

} // namespace urls
