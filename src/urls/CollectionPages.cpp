// What the crawling modes read before their page loop: a shop's ids and list pages, a category's
// page count, and the addresses of the list pages.
#include "urls/CollectionPages.h"

#include "urls/CollectionParameters.h"
#include "web/Numbers.h"
#include "web/TextMarkers.h"

using namespace Qt::StringLiterals;

namespace urls {

namespace {

QString Markers(const QString& page, const QStringList& p, int first, int second, int end) {
    return web::TextAfterMarkers(page, p.at(first), p.at(second), p.at(end));
}

// The marker triple at first, first + 1, first + 2.
QString Triple(const QString& page, const QStringList& p, int first) {
    return Markers(page, p, first, first + 1, first + 2);
}

// A shop id from its own markers or, when that is blank, from its second try.
QString ShopId(const QString& page, const QStringList& p, int first, int triple, int retry) {
    const QString value = Markers(page, p, first, triple + 1, triple + 2);
    return web::IsBlank(value)
               ? Markers(page, p, retry, parameter::ShopRetrySecond, parameter::ShopRetryEnd)
               : value;
}

long long PageCountOf(const QString& text) {
    return web::ReadWholeNumber(text).value_or(0);
}

} // namespace

ShopIds ReadShopIds(const QString& homePage, const QStringList& p) {
    using namespace parameter;
    return {ShopId(homePage, p, ShopAppId, ShopAppId, ShopAppIdRetry),
            ShopId(homePage, p, ShopVenderId, ShopVenderId, ShopVenderIdRetry),
            ShopId(homePage, p, ShopShopId, ShopVenderId, ShopShopIdRetry)};
}

QString FillShopListTemplate(const QStringList& parameters, const ShopIds& ids) {
    return QString(parameters.at(parameter::ShopListTemplate))
        .replace(u"{appId}"_s, ids.appId)
        .replace(u"{venderId}"_s, ids.venderId)
        .replace(u"{shopId}"_s, ids.shopId);
}

QString ShopListPageAddress(const QString& listTemplate, long long page) {
    return QString(listTemplate).replace(u"{p}"_s, QString::number(page));
}

long long ShopListPageCount(const QString& firstListPage, const QStringList& p) {
    const long long products =
        PageCountOf(web::CleanField(Triple(firstListPage, p, parameter::ShopTotal)));
    // A total that is not above 0 means an empty shop, whatever its sign.
    if (products <= 0) {
        return 0;
    }
    return (products + ShopListPageSize - 1) / ShopListPageSize;
}

QString CategoryBaseAddress(const QString& address) {
    const QString key = u"&page="_s;
    const qsizetype at = address.indexOf(key);
    if (at < 0) {
        return address;
    }
    const qsizetype start = at + key.size();
    const qsizetype end = address.indexOf(u'&', start);
    const QString number = address.mid(start, end < 0 ? -1 : end - start);
    return QString(address).remove(key + web::TrimBlanks(number));
}

long long CategoryPageCount(const QString& categoryPage, const QStringList& p) {
    QString count = web::CleanField(Triple(categoryPage, p, parameter::CategoryPageCount));
    if (web::IsBlank(count)) {
        // The second try is taken as it stands.
        count = Triple(categoryPage, p, parameter::CategoryPageCountRetry);
    }
    return PageCountOf(count);
}

QString CategoryListPageAddress(const QString& baseAddress, const QStringList& parameters,
                                long long page) {
    return baseAddress + parameters.at(parameter::CategoryPageJoin) + QString::number(page);
}

} // namespace urls
