#include "JdSite.h"

#include "Gbk.h"
#include "Hosts.h"
#include "JdItemPages.h"
#include "JdShopPages.h"

#include <QRegularExpression>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace sandbox {

namespace {

// Longer than the program's short wait of five seconds.
constexpr int kSlowPageMs = 6500;

HttpResponse gbk(const QString& text) {
    return HttpResponse::withBody(200, "text/html; charset=gb2312", ToGbk(text));
}

HttpResponse utf8(const QString& text) {
    return HttpResponse::withBody(200, "text/html; charset=utf-8", text.toUtf8());
}

HttpResponse notFound() {
    return HttpResponse::withBody(
        404, "text/html; charset=gb2312",
        ToGbk(u"<html><head><title>京东 - 对不起，您访问的页面不存在</title></head><body>"
              u"<p>对不起，您访问的页面不存在！</p></body></html>"_s));
}

QString query(const QUrl& url, const QString& key) {
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

JdSite::JdSite(const Catalogue& catalogue) : m_catalogue(catalogue) {}

bool JdSite::handles(const QString& host) {
    return host == hosts::kJdItem || host == hosts::kJdPrice || host == hosts::kJdDescription ||
           host == hosts::kJdSellerAddress || host == hosts::kJdMall ||
           host == hosts::kJdShopModule;
}

HttpResponse JdSite::answer(const HttpRequest& request) {
    const QString& path = request.path;
    if (request.host == hosts::kJdItem) {
        if (path.startsWith(u"/product/"_s)) {
            return itemPage(path.mid(9), false);
        }
        return itemPage(path.mid(1), true);
    }
    if (request.host == hosts::kJdPrice && path == u"/prices/get"_s) {
        const Item* item = m_catalogue.item(query(request.url, u"skuid"_s).remove(u"J_"_s));
        return item ? gbk(jd::PriceAnswer(*item)) : gbk(u"cnp([]);\n"_s);
    }
    if (request.host == hosts::kJdDescription && path.startsWith(u"/desc/"_s)) {
        const Item* item = m_catalogue.item(path.mid(6));
        if (!item || item->description.isEmpty()) {
            return HttpResponse::withBody(404, "text/html", {});
        }
        return gbk(jd::DescriptionAnswer(*item));
    }
    if (request.host == hosts::kJdSellerAddress && path == u"/seller/address"_s) {
        const QString id = query(request.url, u"skuid"_s);
        const Location* location = m_catalogue.location(id);
        return gbk(jd::SellerAddressAnswer(id, location ? location->text : QString()));
    }
    if (request.host == hosts::kJdMall) {
        return mallPage(path, request.url);
    }
    if (request.host == hosts::kJdShopModule && path == u"/module/getModuleHtml.html"_s) {
        return moduleAnswer(request.url);
    }
    return notFound();
}

HttpResponse JdSite::itemPage(const QString& fileName, bool faultsApply) {
    if (!fileName.endsWith(u".html"_s)) {
        return notFound();
    }
    const Item* item = m_catalogue.item(fileName.chopped(5));
    if (!item) {
        return notFound();
    }
    const Shop& shop = m_catalogue.shops()[item->shop];
    const PageFault fault = faultsApply ? item->pageFault : PageFault::None;
    const QString elsewhere =
        u"http://"_s + hosts::kJdItem + u"/product/"_s + item->id + u".html"_s;
    switch (fault) {
    case PageFault::SlowOnce: {
        HttpResponse r = gbk(jd::ItemPage(*item, shop, u"gb2312"_s));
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
        return HttpResponse::withBody(200, "text/html", {});
    case PageFault::Redirected: {
        HttpResponse r = HttpResponse::withBody(302, "text/html", "<html>moved</html>");
        r.headers.append({"Location", elsewhere.toUtf8()});
        return r;
    }
    case PageFault::MetaRefresh:
        return gbk(u"<html><head><meta http-equiv=\"refresh\" content=\"0;url="_s + elsewhere +
                   u"\"></head><body></body></html>"_s);
    case PageFault::NoMarkers:
        return gbk(jd::RemovedItemPage(*item));
    case PageFault::Utf8:
        return utf8(jd::ItemPage(*item, shop, u"utf-8"_s));
    case PageFault::None:
        break;
    }
    return gbk(jd::ItemPage(*item, shop, u"gb2312"_s));
}

HttpResponse JdSite::mallPage(const QString& path, const QUrl& url) const {
    static const QRegularExpression home(u"^/index-(\\d+)\\.html$"_s);
    static const QRegularExpression search(u"^/view_search-(\\d+)-(\\d+)\\.html$"_s);
    if (const auto match = home.match(path); match.hasMatch()) {
        const Shop* shop = m_catalogue.shopById(match.captured(1));
        return shop ? utf8(jd::ShopHomePage(*shop)) : notFound();
    }
    if (const auto match = search.match(path); match.hasMatch()) {
        const Shop* shop = m_catalogue.shopById(match.captured(1));
        for (const Category& category : shop ? shop->categories : QList<Category>()) {
            if (category.id == match.captured(2)) {
                return utf8(
                    jd::CategoryPage(m_catalogue, *shop, category, query(url, u"page"_s).toInt()));
            }
        }
    }
    return notFound();
}

HttpResponse JdSite::moduleAnswer(const QUrl& url) const {
    const Shop* shop = m_catalogue.shopById(query(url, u"shopId"_s));
    // A list request whose ids do not belong to one shop finds nothing, as JD's did.
    if (shop &&
        (shop->appId != query(url, u"appId"_s) || shop->venderId != query(url, u"venderId"_s))) {
        shop = nullptr;
    }
    const int pageSize = qBound(1, query(url, u"pageSize"_s).toInt(), 100);
    return utf8(jd::ShopModuleAnswer(m_catalogue, shop, query(url, u"pageNo"_s).toInt(), pageSize));
}

} // namespace sandbox
