// The own shops on the marketplace and the marketplace's item pages.
#include "OwnShopSite.h"

#include "Gbk.h"
#include "Hosts.h"
#include "VendorPages.h"

using namespace Qt::StringLiterals;

namespace sandbox {

namespace {

// The page is built in Unicode and encoded with ToGbk, so its bytes agree with both the header and
// the meta charset "gbk".
HttpResponse gbkPage(const QString& title, const QString& body) {
    return HttpResponse::withBody(
        200, "text/html; charset=gbk",
        ToGbk(u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"gbk\" />\n<title>"_s + title +
              u"</title>\n</head>\n<body>\n"_s + body + u"</body>\n</html>\n"_s));
}

// A top-level category gets class "cat-top" in the data-cid form and "fst-cat" otherwise; a
// sub-category gets "snd-cat". The data-cid form links to search.htm?scid=id, the other form to
// category-id.htm?search=y.
QString categoryBlock(const OwnShop& shop, const OwnCategory& category) {
    const QString level =
        category.topLevel ? (category.dataCidForm ? u"cat-top"_s : u"fst-cat"_s) : u"snd-cat"_s;
    QString link;
    if (category.dataCidForm) {
        link = u"<a class=\"cat-name\" data-cid=\""_s + category.id + u"\" href=\"http://"_s +
               shop.host + u"/search.htm?scid="_s + category.id + u"\">"_s;
    } else {
        link = u"<a class=\"cat-name\" href=\"http://"_s + shop.host + u"/category-"_s +
               category.id + u".htm?search=y\">"_s;
    }
    return u"<li class=\"cat "_s + level + u"\"><h4 class=\"cat-hd\">"_s + link + category.name +
           u"</a></h4></li>\n"_s;
}

// Writes the home link, then the shop's categories in catalogue order, closed by the J_TCatsEnd
// block. After that comes a single item whose link carries shop.itemId to the marketplace item
// host.
QString categoryPage(const OwnShop& shop) {
    QString body = u"<ul class=\"shop-nav\"><li class=\"cat nav-home\"><a href=\"http://"_s +
                   shop.host + u"/\">首页</a></li></ul>\n"_s +
                   u"<div class=\"J_TModule\"><ul class=\"J_TCatsTree cats-tree\">\n"_s;
    for (const OwnCategory& category : shop.categories) {
        body += categoryBlock(shop, category);
    }
    body +=
        u"</ul><div class=\"J_TCatsEnd\"></div></div>\n<div class=\"J_TItems\">\n"
        u"<div class=\"item4line1\"><dl class=\"item\"><dt class=\"photo\"><a href=\"http://"_s +
        hosts::kMarketItem + u"/item.htm?id="_s + shop.itemId +
        u"\" target=\"_blank\"><img src=\"http://img01."_s + hosts::kMarketPictureDomain +
        u"/bao/uploaded/i1/T1sample.jpg\" /></a></dt><dd class=\"detail\">店铺宝贝</dd></dl>"
        u"</div>\n</div>\n"
        // Categories of other shops, past the stop block: never read.
        u"<div class=\"side\"><ul><li class=\"cat side-cat\"><a href=\"http://"_s +
        shop.host + u"/category-9999.htm\">猜你喜欢</a></li></ul></div>\n"_s;
    return body;
}

} // namespace

OwnShopSite::OwnShopSite(const Catalogue& catalogue) : m_catalogue(catalogue) {}

// The marketplace item host is always handled; any other host only when the catalogue has an own
// shop for it.
bool OwnShopSite::handles(const QString& host) const {
    return host == hosts::kMarketItem || m_catalogue.ownShop(host) != nullptr;
}

HttpResponse OwnShopSite::answer(const HttpRequest& request) const {
    if (request.host == hosts::kMarketItem) {
        const QString id = request.queryValue(u"id"_s);
        // An address ending in the vendor's suffix gets the bare id back as plain Latin-1 text.
        // Any other item address gets a GBK page that names the item.
        if (request.address.endsWith(vendor::OwnItemIdSuffix())) {
            // The identifier under which the seller-address page knows the item.
            return HttpResponse::withBody(200, "text/plain", id.toLatin1());
        }
        return gbkPage(u"淘宝网 - 宝贝详情"_s, u"<p>宝贝 "_s + id + u"</p>\n"_s);
    }
    // Precondition: handles(request.host) was true, so ownShop returns a shop here and the
    // dereference is valid.
    const OwnShop& shop = *m_catalogue.ownShop(request.host);
    // Only /category.htm gets the category tree. Every other path, "/" included, gets the home
    // page, which links to /category.htm?search=y.
    if (request.path == u"/category.htm"_s) {
        return gbkPage(shop.name + u"-淘宝网"_s, categoryPage(shop));
    }
    return gbkPage(shop.name + u"-淘宝网"_s, u"<h1>"_s + shop.name +
                                                 u"</h1>\n<p><a href=\"http://"_s + shop.host +
                                                 u"/category.htm?search=y\">所有宝贝</a></p>\n"_s);
}

} // namespace sandbox
