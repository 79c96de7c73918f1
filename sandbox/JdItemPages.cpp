// JD's item pages of 2014 and the small answers they load: price, description, seller address.
#include "JdItemPages.h"

#include "Hosts.h"

#include <QCryptographicHash>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace sandbox::jd {

namespace {

// JavaScript string contents as JD wrote them: every character beyond ASCII as \uXXXX.
QString scriptEscaped(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            escaped += u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0');
        } else if (c == u'\'' || c == u'\\') {
            escaped += u'\\' + c;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Only the fullwidth parentheses are rewritten, as decimal references: U+FF08 becomes "&#65288;".
// Every other character passes through unchanged.
QString characterReferences(const QString& text) {
    QString written;
    for (const QChar c : text) {
        written +=
            c == u'（' || c == u'）' ? u"&#"_s + QString::number(c.unicode()) + u';' : QString(c);
    }
    return written;
}

// Builds the h1 text for the item's titleForm. FontTags puts the brand in a red font element and
// then appends the title minus its first brand.size() characters. For brand "AB" and title "AB
// phone" this gives the font element followed by " phone". Forms not listed here give the plain
// title.
QString nameLine(const Item& item) {
    switch (item.titleForm) {
    case TitleForm::CharacterReferences:
        return characterReferences(item.title);
    case TitleForm::DashSuffix:
        return item.title + u"-京东网"_s;
    case TitleForm::Suffix:
        return item.title + u"京东网"_s;
    case TitleForm::FontTags:
        return u"<font color=\"red\">"_s + item.brand + u"</font>"_s +
               item.title.mid(item.brand.size());
    default:
        return item.title;
    }
}

// Keeps everything after the slash of the first "/g1". For example ".../n5/g1/M00/a.jpg" gives
// "g1/M00/a.jpg". An address without "/g1", including the empty one that value(0) gives for an
// item without pictures, yields an empty string.
QString picturePath(const QString& address) {
    const qsizetype at = address.indexOf(u"/g1"_s);
    return at < 0 ? QString() : address.mid(at + 1);
}

// What a colour block's class attribute holds after "item": "  selected", " disabled" or nothing.
QString classSuffix(const Colour& colour) {
    // Disabled takes precedence over selected; the two leading spaces of the selected form are
    // kept as written.
    if (colour.disabled) {
        return u" disabled"_s;
    }
    return colour.selected ? u"  selected"_s : QString();
}

// Only the DataPv form puts the colour key in a data-pv attribute ahead of class. The picture
// element appears only when the colour has one, and its alt text ends with a space.
QString colourBlock(const Colour& colour, ColourBlockForm form) {
    const QString marketKey =
        form == ColourBlockForm::DataPv ? u"data-pv=\""_s + colour.key + u"\" "_s : QString();
    QString block = u"<div "_s + marketKey + u"class=\"item"_s + classSuffix(colour) +
                    u"\"><b></b><a href=\"#none\" title=\""_s + colour.name + u"\">"_s;
    if (!colour.picture.isEmpty()) {
        block += u"<img data-img=\"1\" src=\""_s + colour.picture +
                 u"\" width=\"25\" height=\"25\" alt=\""_s + colour.name + u" \">"_s;
    }
    return block + u"<i>"_s + colour.name + u"</i></a></div>\n"_s;
}

} // namespace

QString ItemPage(const Item& item, const Shop& shop, const QString& charset) {
    // The 32-character uppercase hex MD5 of the id's Latin-1 bytes.
    const QString skuidKey = QString::fromLatin1(
        QCryptographicHash::hash(item.id.toLatin1(), QCryptographicHash::Md5).toHex().toUpper());
    // TitleTagOnly puts a bracketed label before the title in the title element and, further down,
    // leaves out the h1 name line altogether.
    const QString titleTag =
        (item.titleForm == TitleForm::TitleTagOnly ? u"【正品行货】"_s : QString()) + item.title;
    QString page = u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                   u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                   u"<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
                   u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset="_s +
                   charset + u"\" />\n<title>"_s + titleTag +
                   u"【行情 报价 价格 评测】-京东</title>\n"_s +
                   u"<meta name=\"keywords\" content=\""_s + item.brand + u"，"_s + item.brand +
                   u"报价，京东商城\"/>\n"_s;
    // Depending on cidForm, the cid appears in at most one of three places: this meta element,
    // tbCid inside pageConfig, or a hidden input after the detail list.
    if (item.cidForm == CidForm::Meta) {
        page += u"<meta name=\"tb-cid\" content=\""_s + item.cid + u"\" />\n"_s;
    }
    // The second cat entry is 671 plus the category index, so index 2 gives 673; the third is the
    // last three characters of cid. The brand value is 8000 plus 131 per brand character, so a
    // two-character brand gives 8262. src stays empty when there is no "/g1" picture.
    page += u"<script type=\"text/javascript\">\nvar pageConfig = {\n    compatible: true,\n"
            u"    product: {\n        skuid: "_s +
            item.id + u",\n        name: '"_s + scriptEscaped(item.title) +
            u"',\n        skuidkey:'"_s + skuidKey + u"',\n        href: '"_s +
            ItemAddress(item.id) + u"',\n        src: '"_s +
            picturePath(item.mainPictures.value(0)) + u"',\n        cat: [670,"_s +
            QString::number(671 + item.category) + u","_s + item.cid.right(3) +
            u"],\n        brand: "_s + QString::number(8000 + item.brand.size() * 131) + u",\n"_s;
    if (item.cidForm == CidForm::PageConfig) {
        page += u"        tbCid: '"_s + item.cid + u"',\n"_s;
    }
    // The login link carries the item address percent-encoded. The breadcrumb reads
    // shop.categories.value, so an out-of-range category index gives a default Category with an
    // empty name.
    page += u"        tips: false,\n        pType: 1,\n        venderId:"_s + shop.venderId +
            u",\n        shopId:'"_s + shop.shopId +
            u"',\n        specialAttrs:[\"HYKHSP-0\",\"isSelfService-0\"],\n        videoPath:'',\n"
            u"        desc: 'http://"_s +
            hosts::kJdDescription + u"/desc/"_s + item.id +
            u"?cdn=2&callback=showdesc'\n    }\n};\n</script>\n</head>\n<body>\n"_s
            u"<div id=\"shortcut-2013\"><div class=\"w\"><ul class=\"fl lh\">"
            u"<li class=\"fore1\" id=\"loginbar\">您好，欢迎来到京东！<span><a "
            u"href=\"https://passport.jd.com/new/login.aspx?ReturnUrl="_s +
            QString::fromLatin1(QUrl::toPercentEncoding(ItemAddress(item.id))) +
            u"\">[登录]</a>&nbsp;<a href=\"https://reg.jd.com/reg/person\" "
            u"class=\"link-regist\">[免费注册]</a></span></li></ul></div></div>\n"
            u"<div class=\"breadcrumb\"><strong><a href=\"http://channel.jd.com/670.html\">"_s +
            shop.categories.value(item.category).name + u"</a></strong><span>&nbsp;&gt;&nbsp;"_s +
            item.brand + u"</span></div>\n<div class=\"w\">\n<div id=\"product-intro\">\n"_s;
    if (item.titleForm != TitleForm::TitleTagOnly) {
        page += u"<div id=\"name\"><h1>"_s + nameLine(item) +
                u"</h1><strong id=\"p-ad\"></strong></div>\n"_s;
    }
    page += u"<div class=\"clearfix\">\n<ul id=\"summary\">\n<li id=\"summary-price\">"
            u"<div class=\"dt\">京 东 价：</div><div class=\"dd\"><strong class=\"p-price\" "
            u"id=\"jd-price\"></strong></div></li>\n</ul>\n<div id=\"choose\">\n"_s;
    // The whole colour chooser is left out when the item has no colours.
    if (!item.colours.isEmpty()) {
        page += u"<li id=\"choose-color\" class=\"choose-color-shouji\"><div class=\"dt\">"
                u"选择颜色：</div><div class=\"dd\">\n"_s;
        for (const Colour& colour : item.colours) {
            page += colourBlock(colour, item.colourBlockForm);
        }
        page += u"</div></li>\n"_s;
    }
    // The large picture is a copy of the first main picture with "/n5/" turned into "/n1/", so the
    // item itself is not changed. With no pictures, src is empty.
    page += u"</div>\n</div>\n<div id=\"preview\">\n<div id=\"spec-n1\" class=\"jqzoom\">"
            u"<img data-img=\"1\" width=\"350\" height=\"350\" src=\""_s +
            QString(item.mainPictures.value(0)).replace(u"/n5/"_s, u"/n1/"_s) +
            u"\"/></div>\n<div id=\"spec-list\" clstag=\"shangpin|keycount|product|spec-list\">\n"
            u"<a href=\"javascript:;\" class=\"spec-control\" id=\"spec-forward\"></a>\n"
            u"<div class=\"spec-items\"><ul class=\"lh\">\n"_s;
    for (const QString& picture : item.mainPictures) {
        page += u"<li><img data-img=\"1\" class=\"img-hover\" alt=\""_s + item.brand +
                u"\" src=\""_s + picture + u"\" width=\"50\" height=\"50\" data-url=\""_s +
                picturePath(picture) + u"\"></li>\n"_s;
    }
    page += u"</ul></div>\n</div>\n</div>\n</div>\n<div id=\"product-detail-1\" class=\"mc\">\n"
            u"<ul class=\"detail-list\">\n<li>商品名称："_s +
            item.brand + u"</li>\n<li>商品编号："_s + item.id + u"</li>\n<li>品牌："_s +
            item.brand + u"</li>\n<li>上架时间：2014-03-12 10:45:06</li>\n"_s;
    // Only food items carry the production date range.
    if (item.food) {
        page += u"<li id=\"food-date\">生产日期："_s + item.dateStart + u" 至 "_s + item.dateEnd +
                u"</li>\n"_s;
    }
    page += u"</ul>\n"_s;
    if (item.cidForm == CidForm::HiddenInput) {
        page += u"<input type=\"hidden\" id=\"tb-cid\" value=\""_s + item.cid + u"\" />\n"_s;
    }
    page += u"<div class=\"detail-content\"><div class=\"loading-style1\"><b></b>商品介绍加载中..."
            u"</div></div>\n</div>\n</div>\n</body>\n</html>\n"_s;
    return page;
}

// Fixed gb2312 markup that names only the item id, with no title, price or cid.
QString RemovedItemPage(const Item& item) {
    return u"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />"
           u"<title>京东 - 商品已下柜</title></head><body><div class=\"w\"><p>商品编号："_s +
           item.id + u"</p><p>很抱歉，该商品已下柜，欢迎挑选其他商品！</p></div></body></html>"_s;
}

// The forms nest: Current fills p, m and op; MarketOnly fills m and op; OriginalOnly fills only
// op. Any other form leaves all three empty, but all three keys are always written.
QString PriceAnswer(const Item& item) {
    const bool current = item.priceForm == PriceForm::Current;
    const bool market = current || item.priceForm == PriceForm::MarketOnly;
    const bool original = market || item.priceForm == PriceForm::OriginalOnly;
    return u"cnp([{\"id\":\"J_"_s + item.id + u"\",\"p\":\""_s +
           (current ? item.price : QString()) + u"\",\"m\":\""_s +
           (market ? item.marketPrice : QString()) + u"\",\"op\":\""_s +
           (original ? item.originalPrice : QString()) + u"\"}]);\n"_s;
}

QString DescriptionAnswer(const Item& item) {
    QString content = item.description;
    // Only double quotes and line feeds are escaped before the text goes into the JSON string.
    content.replace(u'"', u"\\\""_s).replace(u'\n', u"\\n"_s);
    return u"showdesc({\"date\":1407310325932,\"content\":\""_s + content + u"\"})"_s;
}

QString SellerAddressAnswer(const QString& id, const QString& address) {
    // The address goes in as given; it is empty when the caller has no location.
    return u"sellerAddr({\"skuid\":\""_s + id + u"\",\"address\":\""_s + address + u"\"})"_s;
}

} // namespace sandbox::jd
