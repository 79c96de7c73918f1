// What the crawling modes read before their page loop: a shop's ids and list pages, a category's
// page count, and the addresses of the list pages.
#include "urls/CollectionPages.h"

#include "vendor/CollectionParameters.h"
#include "web/Numbers.h"
#include "web/TextMarkers.h"

using namespace Qt::StringLiterals;

namespace urls {

namespace {

using namespace vendor::CollectionParameter;

// A shop id from its own markers or, when that is blank, from its second try.
QString ShopId(const QString& page, const QStringList& p, vendor::MarkerTriple own,
               vendor::MarkerTriple retry) {
    const QString value = vendor::TextAfterTriple(page, p, own);
    return web::IsBlank(value) ? vendor::TextAfterTriple(page, p, retry) : value;
}

long long PageCountOf(const QString& text) {
    return web::ReadWholeNumber(text).value_or(0);
}

} // namespace

ShopIds ReadShopIds(const QString& homePage, const QStringList& p) {
    return {ShopId(homePage, p, ShopAppIdMarkers, ShopAppIdRetryMarkers),
            ShopId(homePage, p, ShopVenderIdMarkers, ShopVenderIdRetryMarkers),
            ShopId(homePage, p, ShopShopIdMarkers, ShopShopIdRetryMarkers)};
}

QString FillShopListTemplate(const QStringList& parameters, const ShopIds& ids) {
    return QString(parameters.at(ShopListTemplate))
        .replace(u"{appId}"_s, ids.appId)
        .replace(u"{venderId}"_s, ids.venderId)
        .replace(u"{shopId}"_s, ids.shopId);
}

QString ShopListPageAddress(const QString& listTemplate, long long page) {
    return QString(listTemplate).replace(u"{p}"_s, QString::number(page));
}

long long ShopListPageCount(const QString& firstListPage, const QStringList& p) {
    const long long products =
        PageCountOf(web::CleanField(vendor::TextAfterTriple(firstListPage, p, ShopTotalMarkers)));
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
    QString count =
        web::CleanField(vendor::TextAfterTriple(categoryPage, p, CategoryPageCountMarkers));
    if (web::IsBlank(count)) {
        // The second try is taken as it stands.
        count = vendor::TextAfterTriple(categoryPage, p, CategoryPageCountRetryMarkers);
    }
    return PageCountOf(count);
}

QString CategoryListPageAddress(const QString& baseAddress, const QStringList& parameters,
                                long long page) {
    return baseAddress + parameters.at(CategoryPageJoin) + QString::number(page);
}

} // namespace urls
