// JD's shop pages: home page, shop module list answers and category pages in three layouts.
#include "JdShopPages.h"

#include "Markup.h"

using namespace Qt::StringLiterals;

namespace sandbox::jd {

namespace {

// Some list names come with the brand in an advertising font, as JD's lists showed them.
QString listName(const Item& item, int position) {
    // The font is used only where position % 7 == 3 (3, 10, 17, …), the brand is non-empty and the
    // title starts with it. Position is the index in the whole list, not on the shown page. The
    // brand is inserted unescaped, while the rest of the title is escaped.
    const QString name = MarkupEscaped(item.title);
    if (position % 7 != 3 || item.brand.isEmpty() || !item.title.startsWith(item.brand)) {
        return name;
    }
    return u"<font class=adwords>"_s + item.brand + u"</font>"_s +
           MarkupEscaped(item.title.mid(item.brand.size()));
}

QString pageHead(const QString& title) {
    return u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\" />\n<title>"_s +
           MarkupEscaped(title) + u"</title>\n</head>\n<body>\n"_s;
}

// First main picture with "/n5/" turned into "/n2/"; empty when the item has none.
QString picture(const Item& item) {
    return QString(item.mainPictures.value(0)).replace(u"/n5/"_s, u"/n2/"_s);
}

} // namespace

QString ShopHomePage(const Shop& shop) {
    QString page = pageHead(shop.name + u" - 京东"_s);
    // idsInScript decides where appId, venderId and shopId appear: in a shopConfig script object
    // or in three hidden inputs.
    if (shop.idsInScript) {
        page += u"<script type=\"text/javascript\">var shopConfig = {appId:\""_s + shop.appId +
                u"\",venderId:\""_s + shop.venderId + u"\",shopId:\""_s + shop.shopId +
                u"\"};</script>\n"_s;
    } else {
        page += u"<input type=\"hidden\" id=\"pageInstance_appId\" value=\""_s + shop.appId +
                u"\"/>\n<input type=\"hidden\" id=\"vender_id\" value=\""_s + shop.venderId +
                u"\"/>\n<input type=\"hidden\" id=\"shop_id\" value=\""_s + shop.shopId +
                u"\"/>\n"_s;
    }
    page += u"<div class=\"jShopHeader\"><h1>"_s + MarkupEscaped(shop.name) +
            u"</h1></div>\n<ul class=\"jCategories\">\n"_s;
    for (const Category& category : shop.categories) {
        page += u"<li><a href=\""_s + CategoryAddress(shop, category) + u"\">"_s + category.name +
                u"</a></li>\n"_s;
    }
    return page + u"</ul>\n</body>\n</html>\n"_s;
}

QString ShopModuleAnswer(const Catalogue& catalogue, const Shop* shop, int page, int pageSize) {
    // A null shop, meaning mismatched ids, gives a total of 0 and no rows, while still keeping the
    // list markup.
    const qsizetype total = shop ? shop->items.size() : 0;
    QString html = u"<div class=\"jItemListArea\"><div class=\"jTotal\">共<em>"_s +
                   QString::number(total) + u"</em>件商品</div><ul class=\"jSubObjects\">"_s;
    // Pages below 1 count as page 1. For page 3 and pageSize 20, first is 40 and end is min(total,
    // 60). A page past the end gives first ≥ end and an empty list.
    const qsizetype first = qsizetype(qMax(page, 1) - 1) * pageSize;
    const qsizetype end = shop ? qMin(total, first + pageSize) : 0;
    for (qsizetype i = first; i < end; ++i) {
        const Item& item = catalogue.items()[shop->items[i]];
        const QString address = ItemAddress(item.id);
        html += u"<li class=\"jSubObject\"><div class=\"jPic\"><a href=\""_s + address +
                u"\" target=\"_blank\"><img src=\""_s + picture(item) +
                u"\" /></a></div><div class=\"jDesc\"><a href=\""_s + address +
                u"\" target=\"_blank\">"_s + listName(item, int(i)) +
                u"</a></div><div class=\"jPrice\">¥"_s + item.price + u"</div></li>"_s;
    }
    html += u"</ul></div>"_s;
    // Quotes are escaped after the whole fragment is built, so every one of them, including those
    // inside list names, is safe within the moduleText JSON string.
    html.replace(u'"', u"\\\""_s);
    return u"jshop_module_render_callback({\"moduleText\":\""_s + html + u"\"})"_s;
}

QString CategoryPage(const Catalogue& catalogue, const Shop& shop, const Category& category,
                     int page) {
    constexpr int size = Catalogue::kCategoryPageSize;
    const int pages = PageCount(category.items.size(), size);
    const int shown = qMax(page, 1);
    char layout = category.layout;
    // Layout 'M' rotates through A, B, C by page: page 1 is A, 2 is B, 3 is C and 4 is A again.
    // Page 0 counts as page 1.
    if (layout == 'M') {
        layout = "ABC"[(shown - 1) % 3];
    }
    QString html = pageHead(category.name + u" - "_s + shop.name + u" - 京东"_s);
    const QString count = QString::number(pages);
    // Layout C gives the page count in a data-pages attribute ahead of a table; A and B show it in
    // a head span ahead of their list.
    if (layout == 'C') {
        html += u"<div class=\"jPage\" data-pages=\""_s + count + u"\"></div>\n"_s +
                u"<table class=\"jGoodsTable\"><tbody>\n"_s;
    } else {
        html += u"<div class=\"jSearchHead\"><span class=\"page-count\">共<b>"_s + count +
                u"</b>页</span></div>\n"_s;
        html += layout == 'A' ? u"<div class=\"jSearchListArea\"><ul class=\"jGoods\">\n"_s
                              : u"<ul class=\"jGoodsList\">\n"_s;
    }
    // Shows indices (shown-1)*size up to shown*size-1, clamped to the category's item count, so a
    // page past the last one has no rows.
    const qsizetype end = qMin(category.items.size(), qsizetype(shown) * size);
    for (qsizetype i = qsizetype(shown - 1) * size; i < end; ++i) {
        const Item& item = catalogue.items()[category.items[i]];
        const QString address = ItemAddress(item.id);
        const QString image =
            u"<a href=\""_s + address + u"\"><img src=\""_s + picture(item) + u"\" /></a>"_s;
        // The title attribute additionally turns quotes into &quot;, so a title containing quotes
        // stays inside the attribute.
        const QString titled = u"<a href=\""_s + address + u"\" title=\""_s +
                               MarkupEscaped(item.title).replace(u'"', u"&quot;"_s) + u"\">"_s +
                               MarkupEscaped(item.title) + u"</a>"_s;
        // A uses listName with its occasional font, while B and C use the titled link; only C
        // shows the price.
        if (layout == 'A') {
            html += u"<li class=\"jSubObject\"><div class=\"jPic\">"_s + image +
                    u"</div><div class=\"jDesc\"><a href=\""_s + address +
                    u"\" target=\"_blank\">"_s + listName(item, int(i)) + u"</a></div></li>\n"_s;
        } else if (layout == 'B') {
            html += u"<li><dl class=\"item\"><dt class=\"p-img\">"_s + image +
                    u"</dt><dd class=\"p-name\">"_s + titled + u"</dd></dl></li>\n"_s;
        } else {
            html += u"<tr class=\"goods-row\"><td class=\"p-img\">"_s + image +
                    u"</td><td class=\"p-name\">"_s + titled + u"</td><td class=\"p-price\">¥"_s +
                    item.price + u"</td></tr>\n"_s;
        }
    }
    // The next-page link always names page=2, whichever page is shown.
    const QString links =
        u"<a href=\""_s + CategoryAddress(shop, category) + u"&page=2\">下一页</a>"_s;
    // The closing markup mirrors the opening chosen by layout above.
    if (layout == 'A') {
        html += u"</ul></div>\n<div class=\"jPagination\">"_s + links + u"</div>\n"_s;
    } else if (layout == 'B') {
        html += u"</ul>\n<div class=\"jPageB\">"_s + links + u"</div>\n"_s;
    } else {
        html += u"</tbody></table>\n<div class=\"jPageC\">"_s + links + u"</div>\n"_s;
    }
    return html + u"</body>\n</html>\n"_s;
}

} // namespace sandbox::jd
