// What the crawling modes read before their page loop: a shop's ids and list pages, a category's
// page count, and the addresses of the list pages.
#pragma once

#include <QString>
#include <QStringList>

namespace urls {

/// Products on one list page of a shop, the page size of the list request.
inline constexpr int ShopListPageSize = 24;

/// The three ids that a shop's list request needs, as its home page gives them.
struct ShopIds {
    QString appId;
    QString venderId;
    QString shopId;
};

/// The ids from a shop's home page, each from its first markers or, when that is blank, from
/// its second try.
ShopIds ReadShopIds(const QString& homePage, const QStringList& parameters);

/// The list request template with every "{appId}", "{venderId}" and "{shopId}" filled in.
QString FillShopListTemplate(const QStringList& parameters, const ShopIds& ids);

/// The template with "{p}" replaced by the page number.
QString ShopListPageAddress(const QString& listTemplate, long long page);

/// The number of list pages of a shop from its first list page: the product total over the page
/// size, rounded up; 0 when the total is not a number or not above 0.
long long ShopListPageCount(const QString& firstListPage, const QStringList& parameters);

/// address without its page number: when it holds "&page=", every "&page=" followed by the
/// first page number is taken out.
QString CategoryBaseAddress(const QString& address);

/// The number of pages that a category page announces; 0 when it is not a number.
long long CategoryPageCount(const QString& categoryPage, const QStringList& parameters);

/// The category address, the joining text and the page number.
QString CategoryListPageAddress(const QString& baseAddress, const QStringList& parameters,
                                long long page);

} // namespace urls
