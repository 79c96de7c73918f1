// The list page layouts of a collection: how the collection parameters read a shop's product
// list answers and the three forms of a category page.
#pragma once

#include "urls/ListPageReader.h"

#include <QList>
#include <QStringList>

namespace urls {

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
