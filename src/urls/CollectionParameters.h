// The collection's parameters from the vendor server and what their indices stand for.
#pragma once

#include "urls/ListPageReader.h"

#include <QStringList>

namespace urls {

inline constexpr int CollectionParameterCount = 91;

/// Indices of the parameters that the collection reads; a marker triple is first, second and end
/// marker at index, index + 1 and index + 2 unless told otherwise.
namespace parameter {
enum : int {
    CategoryPageCount = 4,       ///< 4, 5, 6
    CategoryPageJoin = 7,        ///< between a category address and a page number
    CategoryPageCountRetry = 28, ///< 28, 29, 30
    ShopListTemplate = 31,
    ShopRetrySecond = 49, ///< second marker of every second try
    ShopRetryEnd = 50,    ///< end marker of every second try
    ShopTotal = 55,       ///< 55, 56, 57
    ShopAppId = 58,       ///< 58, 59, 60
    ShopShopId = 65,      ///< first marker; second and end are those of the venderId
    ShopVenderId = 66,    ///< 66, 67, 68
    ShopAppIdRetry = 69,
    ShopVenderIdRetry = 70,
    ShopShopIdRetry = 71,
};
} // namespace parameter

/// Fetches "copy_fwz21.htm" from the server folder (the primary host with its query, then the
/// secondary without) and fills the 91 parameters from it; all stay empty when neither answer
/// holds "找网址参数".
QStringList FetchCollectionParameters(const QString& serverFolder);

/// The markers of a shop's product list answers.
ListPageMarkers ShopListMarkers(const QStringList& parameters);

/// One of the three layouts of a category page: where its product region lies and how its
/// products are read.
struct CategoryLayout {
    QString regionStart;
    QString regionEnd;
    ListPageMarkers markers;
};

/// Layouts A, B and C, in the order in which a page is tried.
QList<CategoryLayout> CategoryLayouts(const QStringList& parameters);

} // namespace urls
