// The collection parameters ("copy_fwz21.htm"): how JD shop and category pages are crawled.
#pragma once

#include "vendor/ParameterPage.h"

#include <QStringList>

namespace vendor {

inline constexpr int CollectionParameterCount = 91;
inline constexpr char16_t CollectionParametersMarker[] = u"找网址参数";
inline constexpr char16_t CollectionParametersQuery[] = u"51852358713";

/// The entries the collection reads. Layouts A, B and C are the three forms of a category page.
namespace CollectionParameter {
enum : int {
    CategoryPageCount = 4, ///< 4, 5, 6
    CategoryPageJoin = 7,  ///< between a category address and a page number
    RegionStartA = 8,
    RegionEndA = 9,
    ProductA = 10,
    IdBefore = 11, ///< after a product marker, the marker before the id
    IdAfter = 12,
    IdCut = 13, ///< cuts an id that is not a number
    RegionStartB = 14,
    RegionEndB = 15,
    ProductB = 16,
    NameFirstA = 17,
    NameSecondA = 18,
    NameEndA = 19,
    NameRemoved = 20, ///< two texts removed from every name
    NameRemoved2 = 21,
    RegionStartC = 22,
    RegionEndC = 23,
    ProductC = 24,
    NameSecondBC = 25,
    NameEndBC = 26,
    NameFirstBC = 27,
    CategoryPageCountRetry = 28, ///< 28, 29, 30
    ShopListTemplate = 31,
    ShopRetrySecond = 49, ///< second marker of every second try
    ShopRetryEnd = 50,    ///< end marker of every second try
    ShopTotal = 55,       ///< 55, 56, 57
    ShopAppId = 58,       ///< 58, 59, 60
    ShopProduct = 61,
    ShopNameFirst = 62,
    ShopNameSecond = 63,
    ShopNameEnd = 64,
    ShopShopId = 65,   ///< first marker; second and end are those of the venderId
    ShopVenderId = 66, ///< 66, 67, 68
    ShopAppIdRetry = 69,
    ShopVenderIdRetry = 70,
    ShopShopIdRetry = 71,
};

inline constexpr MarkerTriple CategoryPageCountMarkers{CategoryPageCount, CategoryPageCount + 1,
                                                       CategoryPageCount + 2};
inline constexpr MarkerTriple CategoryPageCountRetryMarkers{
    CategoryPageCountRetry, CategoryPageCountRetry + 1, CategoryPageCountRetry + 2};
inline constexpr MarkerTriple ShopTotalMarkers{ShopTotal, ShopTotal + 1, ShopTotal + 2};
inline constexpr MarkerTriple ShopAppIdMarkers{ShopAppId, ShopAppId + 1, ShopAppId + 2};
inline constexpr MarkerTriple ShopVenderIdMarkers{ShopVenderId, ShopVenderId + 1, ShopVenderId + 2};
inline constexpr MarkerTriple ShopShopIdMarkers{ShopShopId, ShopVenderId + 1, ShopVenderId + 2};
inline constexpr MarkerTriple ShopAppIdRetryMarkers{ShopAppIdRetry, ShopRetrySecond, ShopRetryEnd};
inline constexpr MarkerTriple ShopVenderIdRetryMarkers{ShopVenderIdRetry, ShopRetrySecond,
                                                       ShopRetryEnd};
inline constexpr MarkerTriple ShopShopIdRetryMarkers{ShopShopIdRetry, ShopRetrySecond,
                                                     ShopRetryEnd};
} // namespace CollectionParameter

/// Fetches the collection parameters of the server folder (the primary host with its query, then
/// the secondary without); all stay empty when neither answer holds the page's marker.
QStringList FetchCollectionParameters(const QString& serverFolder);

} // namespace vendor
