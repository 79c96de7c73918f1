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

/// A stop block holds more than this many characters of the stop marker.
inline constexpr int StopMarkerThreshold = 14;

/// The categories between the page's block markers, after its categories marker. A block whose
/// id or name is blank gives no line but still counts for the stop test; an empty block marker
/// gives no categories.
QList<OwnShopCategory> ReadShopCategories(const QString& page, const QStringList& markers);

/// The link to one of the shop's items, with the link suffix marker appended.
QString ReadShopItemLink(const QString& page, const QStringList& markers);

} // namespace shop
