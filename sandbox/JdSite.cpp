// JD's hosts: item pages with their faults, price, description and seller-address answers, and
// the shop and category pages.
#include "JdSite.h"

#include "Gbk.h"
#include "Hosts.h"
#include "JdItemPages.h"
#include "JdShopPages.h"
#include "JdVerificationPage.h"
#include "Markup.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace sandbox {

namespace {

// Longer than the program's short wait of five seconds.
constexpr int kSlowPageMs = 6500;

// Fixed not-found page, encoded as GBK to match the charset the header declares.
HttpResponse notFound() {
    return HttpResponse::withBody(
        404, "text/html; charset=gb2312",
        ToGbk(u"<html><head><title>京东 - 对不起，您访问的页面不存在</title></head><body>"
              u"<p>对不起，您访问的页面不存在！</p></body></html>"_s));
}

} // namespace

JdSite::JdSite(const Catalogue& catalogue, const QString& verificationFrom)
    : m_catalogue(catalogue), m_verificationFrom(verificationFrom) {}

bool JdSite::handles(const QString& host) {
    // Exact comparison; the request host is already lower case and has no port.
    return host == hosts::kJdItem || host == hosts::kJdPrice || host == hosts::kJdDescription ||
           host == hosts::kJdSellerAddress || host == hosts::kJdMall ||
           host == hosts::kJdShopModule;
}

HttpResponse JdSite::answer(const HttpRequest& request) {
    const QString& path = request.path;
    // On the item host, "/product/123.html" gives "123.html" (9 characters dropped) without
    // faults. Any other path, such as "/123.html", gives "123.html" with the item's fault applied.
    if (request.host == hosts::kJdItem) {
        if (path.startsWith(u"/product/"_s)) {
            return itemPage(request, path.mid(9), false);
        }
        return itemPage(request, path.mid(1), true);
    }
    if (request.host == hosts::kJdPrice && path == u"/prices/get"_s) {
        // "J_123" becomes "123"; every "J_" is removed. An unknown item gets an empty cnp list
        // rather than an error.
        const Item* item = m_catalogue.item(request.queryValue(u"skuid"_s).remove(u"J_"_s));
        return item ? GbkHtml(jd::PriceAnswer(*item)) : GbkHtml(u"cnp([]);\n"_s);
    }
    if (request.host == hosts::kJdDescription && path.startsWith(u"/desc/"_s)) {
        // The id is everything after "/desc/"; the callback parameter sits in the query, not in
        // the path. A missing item or an empty description gives a 404 with an empty body.
        const Item* item = m_catalogue.item(path.mid(6));
        if (!item || item->description.isEmpty()) {
            return HttpResponse::withBody(404, "text/html", {});
        }
        return GbkHtml(jd::DescriptionAnswer(*item));
    }
    if (request.host == hosts::kJdSellerAddress && path == u"/seller/address"_s) {
        const QString id = request.queryValue(u"skuid"_s);
        const Location* location = m_catalogue.location(id);
        // An id without a location still gets an answer, with an empty address.
        return GbkHtml(jd::SellerAddressAnswer(id, location ? location->text : QString()));
    }
    if (request.host == hosts::kJdMall) {
        return mallPage(request);
    }
    if (request.host == hosts::kJdShopModule && path == u"/module/getModuleHtml.html"_s) {
        return moduleAnswer(request);
    }
    return notFound();
}

HttpResponse JdSite::itemPage(const HttpRequest& request, const QString& fileName,
                              bool faultsApply) {
    if (!fileName.endsWith(u".html"_s)) {
        return notFound();
    }
    // chopped(5) drops ".html", so "123.html" gives "123".
    const QString id = fileName.chopped(5);
    // Blocking latches for this JdSite's lifetime. The request for the verification id itself gets
    // the verification page, and so does every later item page on either path. The check comes
    // before the catalogue lookup, so unknown ids are blocked as well.
    m_blocking = m_blocking || (!m_verificationFrom.isEmpty() && id == m_verificationFrom);
    if (m_blocking) {
        return GbkHtml(jd::VerificationPage(request.address));
    }
    const Item* item = m_catalogue.item(id);
    if (!item) {
        return notFound();
    }
    const Shop& shop = m_catalogue.shops()[item->shop];
    // The /product/ path never applies faults, which is why Redirected and MetaRefresh send item
    // 123 to its /product/123.html address, where the normal page is served.
    const PageFault fault = faultsApply ? item->pageFault : PageFault::None;
    const QString elsewhere =
        u"http://"_s + hosts::kJdItem + u"/product/"_s + item->id + u".html"_s;
    switch (fault) {
    case PageFault::SlowOnce: {
        HttpResponse r = GbkHtml(jd::ItemPage(*item, shop, u"gb2312"_s));
        // Only the first request for each item id is delayed; later requests come back at once,
        // since the set of seen ids is never cleared.
        if (!m_slowPagesSeen.contains(item->id)) {
            m_slowPagesSeen.insert(item->id);
            r.delayMs = kSlowPageMs;
        }
        return r;
    }
    case PageFault::Silent:
        return HttpResponse::noAnswer(HttpResponse::Kind::Silent);
    case PageFault::Closed:
        return HttpResponse::noAnswer(HttpResponse::Kind::Close);
    case PageFault::ErrorPage:
        return notFound();
    case PageFault::Empty:
        // Status 200 with a zero-length body.
        return HttpResponse::withBody(200, "text/html", {});
    case PageFault::Redirected: {
        HttpResponse r = HttpResponse::withBody(302, "text/html", "<html>moved</html>");
        r.headers.append({"Location", elsewhere.toUtf8()});
        return r;
    }
    case PageFault::MetaRefresh:
        return GbkHtml(u"<html><head><meta http-equiv=\"refresh\" content=\"0;url="_s + elsewhere +
                       u"\"></head><body></body></html>"_s);
    case PageFault::NoMarkers:
        return GbkHtml(jd::RemovedItemPage(*item));
    case PageFault::Utf8:
        // The meta element names utf-8 and the body is encoded to match.
        return Utf8Html(jd::ItemPage(*item, shop, u"utf-8"_s));
    case PageFault::None:
        break;
    }
    return GbkHtml(jd::ItemPage(*item, shop, u"gb2312"_s));
}

HttpResponse JdSite::mallPage(const HttpRequest& request) const {
    const QString& path = request.path;
    // The patterns are built once and shared across calls. "/index-<shopId>.html" gives the shop
    // home page, and "/view_search-<shopId>-<categoryId>.html" gives a category page.
    static const QRegularExpression home(u"^/index-(\\d+)\\.html$"_s);
    static const QRegularExpression search(u"^/view_search-(\\d+)-(\\d+)\\.html$"_s);
    if (const auto match = home.match(path); match.hasMatch()) {
        const Shop* shop = m_catalogue.shopById(match.captured(1));
        return shop ? Utf8Html(jd::ShopHomePage(*shop)) : notFound();
    }
    if (const auto match = search.match(path); match.hasMatch()) {
        const Shop* shop = m_catalogue.shopById(match.captured(1));
        // An unknown shop iterates an empty list, and an unknown category falls through; both end
        // in the 404.
        for (const Category& category : shop ? shop->categories : QList<Category>()) {
            if (category.id == match.captured(2)) {
                // A missing or non-numeric page parameter gives toInt() 0, which the category page
                // shows as page 1.
                return Utf8Html(jd::CategoryPage(m_catalogue, *shop, category,
                                                 request.queryValue(u"page"_s).toInt()));
            }
        }
    }
    return notFound();
}

HttpResponse JdSite::moduleAnswer(const HttpRequest& request) const {
    const Shop* shop = m_catalogue.shopById(request.queryValue(u"shopId"_s));
    // A list request whose ids do not belong to one shop finds nothing, as JD's did.
    if (shop && (shop->appId != request.queryValue(u"appId"_s) ||
                 shop->venderId != request.queryValue(u"venderId"_s))) {
        shop = nullptr;
    }
    // A missing or non-numeric pageSize gives 0, which the bound raises to 1; values above 100
    // become 100. A missing pageNo gives 0, shown as page 1.
    const int pageSize = qBound(1, request.queryValue(u"pageSize"_s).toInt(), 100);
    return Utf8Html(
        jd::ShopModuleAnswer(m_catalogue, shop, request.queryValue(u"pageNo"_s).toInt(), pageSize));
}

} // namespace sandbox
