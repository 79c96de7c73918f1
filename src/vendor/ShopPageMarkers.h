// The own-shop page markers ("c_f_mydp.htm"): how the user's own shop pages are read.
#pragma once

#include "vendor/ParameterPage.h"

#include <QStringList>

namespace vendor {

inline constexpr int ShopPageMarkerCount = 100;
inline constexpr char16_t ShopPageMarkersMarker[] = u"c_f_mydp";
inline constexpr char16_t ShopPageMarkersQuery[] = u"t=1992470609";

/// The entries the own-shop query reads.
namespace ShopMarker {
enum : int {
    CategoryPath = 0,
    CategoriesStart = 1,
    Block = 3,
    Stop = 4,
    TopLevel = 5,
    TopLevel2 = 6,
    Id = 7,          ///< first marker of id and name; 8, 9 close the id
    IdRetry = 10,    ///< first marker of the second choice; 11, 12 close the id
    NameSecond = 13, ///< second and end marker of the name in both choices
    NameEnd = 14,
    ItemStart = 15,
    ItemLink = 16, ///< 16, 17, 18
    ItemLinkSuffix = 19,
};

inline constexpr MarkerTriple IdMarkers{Id, Id + 1, Id + 2};
inline constexpr MarkerTriple IdRetryMarkers{IdRetry, IdRetry + 1, IdRetry + 2};
inline constexpr MarkerTriple NameMarkers{Id, NameSecond, NameEnd};
inline constexpr MarkerTriple NameRetryMarkers{IdRetry, NameSecond, NameEnd};
inline constexpr MarkerTriple ItemLinkMarkers{ItemLink, ItemLink + 1, ItemLink + 2};
} // namespace ShopMarker

/// Fetches the own-shop page markers of the server folder (the primary host with its query, then
/// the secondary without); all stay empty when neither answer holds the page's marker.
QStringList FetchShopPageMarkers(const QString& serverFolder);

} // namespace vendor
