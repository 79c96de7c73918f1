// The own shop's category page: its category lines with their letters and ids, and the link to
// one of its items.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace shop {

/// One line of the category list and the id beside it.
struct OwnShopCategory {
    QString line; ///< letter, "=" and name for a top-level category; letter, "：" and name else
    QString id;   ///< as the page gives it, untrimmed
};

/// Slots of the own-shop markers that the query reads.
namespace marker {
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
} // namespace marker

/// A stop block holds more than this many characters of the stop marker.
inline constexpr int StopMarkerThreshold = 14;

/// The categories between the page's block markers, after its categories marker. A block whose
/// id or name is blank gives no line but still counts for the stop test; an empty block marker
/// gives no categories.
QList<OwnShopCategory> ReadShopCategories(const QString& page, const QStringList& markers);

/// The link to one of the shop's items, with the link suffix marker appended.
QString ReadShopItemLink(const QString& page, const QStringList& markers);

} // namespace shop
