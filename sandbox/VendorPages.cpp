// The vendor's parameter pages, written to fit the sandbox's own JD-like pages.
#include "VendorPages.h"

#include "Hosts.h"
#include "ParameterPageWriter.h"

using namespace Qt::StringLiterals;

namespace sandbox::vendor {

QString ServerFolder() {
    return u"qf7k2m9x4b8r1t6w"_s;
}

QString ScrambledServerFolder() {
    // The program exchanges the characters at 1-based positions 2 and 9, and 5 and 14.
    QString folder = ServerFolder();
    std::swap(folder[1], folder[8]);
    std::swap(folder[4], folder[13]);
    return folder;
}

QString StartPage(const QString& sampleItemAddress) {
    ParameterPageWriter page(u"<html><head><title>skellan</title></head><body>skellan"_s, 66);
    page.set(0, u"http://"_s + hosts::kGateway + hosts::kGatewayPath);
    page.set(1, ScrambledServerFolder());
    page.set(3, u"md5"_s);
    page.set(4, u"2.0"_s);
    page.set(5, u"xml"_s);
    page.set(7, sampleItemAddress);
    // Description pictures: <img ... src="address" ...> and background-image:url(address).
    page.set(29, u">"_s);
    page.set(30, u"src=\""_s);
    page.set(31, u"\""_s);
    page.set(32, u"background-image:url("_s);
    page.set(33, u")"_s);
    page.set(36, u".jd.com"_s);
    page.set(37, u"http://"_s + hosts::kVendorPrimary + u"/soft/torvane/help.htm"_s);
    // The description address stands in the item page as desc: 'http://d.3.cn/desc/<id>?...'.
    // Slot 40 is blank, so both reads skip it and end at the "?".
    page.set(38, u"desc: 'http://"_s + hosts::kJdDescription + u"/desc/"_s);
    page.set(39, u"http://"_s + hosts::kJdDescription + u"/desc/{id}?cdn=2&callback=showdesc"_s);
    page.set(40, u" "_s);
    page.set(41, u"?"_s);
    page.set(48, u"desc: 'http://"_s);
    // The description answer is showdesc({"date":...,"content":"<escaped html>"}).
    page.set(42, u"\"content\":"_s);
    page.set(43, u"})"_s);
    page.set(44, u"data-lazyload="_s);
    page.set(45, u"src="_s);
    return page.text();
}

QString ItemMarkersPage() {
    ParameterPageWriter page(u"找商品内容"_s, 100);
    // Title: <div id="name"><h1>name</h1>, else <title>name【行情 报价 价格 评测】-京东.
    page.set(8, u"<div id=\"name\">"_s);
    page.set(0, u"<h1>"_s);
    page.set(1, u"</h1>"_s);
    page.set(2, u"<font color=\"red\">"_s);
    page.set(3, u"</font>"_s);
    page.set(9, u"<head>"_s);
    page.set(4, u"<title>"_s);
    page.set(5, u"【行情 报价 价格 评测】"_s);
    page.set(6, u"【正品行货】"_s);
    page.set(7, u"【包邮】"_s);
    // Price answer: cnp([{"id":"J_<id>","p":"1399.00","m":"1799.00","op":"1499.00"}]);
    page.set(65,
             u"http://"_s + hosts::kJdPrice + u"/prices/get?skuid=J_{spid}&type=1&callback=cnp"_s);
    page.set(32, u"cnp("_s);
    page.set(33, u"\"p\":\""_s);
    page.set(34, u"\""_s);
    page.set(35, u"cnp("_s);
    page.set(36, u"\"m\":\""_s);
    page.set(37, u"\""_s);
    page.set(62, u"cnp("_s);
    page.set(63, u"\"op\":\""_s);
    page.set(64, u"\""_s);
    // Food items: <li id="food-date">生产日期：2014-05-01 至 2014-11-01</li>
    page.set(55, u"<li id=\"food-date\">"_s);
    page.set(56, u"生产日期："_s);
    page.set(57, u"至"_s);
    page.set(58, u"</li>"_s);
    // Seller address answer: sellerAddr({"skuid":"<id>","address":"黑龙江哈尔滨市"})
    page.set(66, u"http://"_s + hosts::kJdSellerAddress +
                     u"/seller/address?skuid={spid}&callback=sellerAddr"_s);
    page.set(46, u"sellerAddr("_s);
    page.set(47, u"\"address\":\""_s);
    page.set(48, u"\""_s);
    // Marketplace category: tbCid in pageConfig, else a hidden input, else a meta element.
    page.set(26, u"pageConfig"_s);
    page.set(27, u"tbCid: '"_s);
    page.set(28, u"'"_s);
    page.set(29, u"id=\"tb-cid\""_s);
    page.set(30, u"value=\""_s);
    page.set(31, u"\""_s);
    page.set(59, u"<meta name=\"tb-cid\""_s);
    page.set(60, u"content=\""_s);
    page.set(61, u"\""_s);
    // Main pictures: the strip <div id="spec-list"> ... <ul class="lh"><li><img ... src="...">.
    page.set(10, u"<div id=\"spec-list\""_s);
    page.set(22, u"</ul>"_s);
    page.set(11, u"<img"_s);
    page.set(12, u"src=\""_s);
    page.set(13, u"\""_s);
    // Colour blocks: <li id="choose-color"> ... <div class="dd"><div class="item  selected"><b>
    // </b><a href="#none" title="白"><img ... src="..." ...><i>白</i></a></div>, on some pages with
    // a data-pv attribute before the class. A block runs from one "<div " to the next, so the
    // two divs that hold the blocks yield nothing; its key is the data-pv value, and JD's own
    // blocks, which name no marketplace key, have none.
    page.set(14, u"<li id=\"choose-color\""_s);
    page.set(15, u"</li>"_s);
    page.set(19, u"<div "_s);
    page.set(38, u"<div"_s);
    page.set(39, u" disabled\"><b>"_s);
    page.set(23, u"data-pv=\""_s);
    page.set(24, u"\""_s);
    page.set(25, u"<a "_s);
    page.set(20, u"title=\""_s);
    page.set(21, u"\""_s);
    page.set(16, u"<img"_s);
    page.set(17, u"src=\""_s);
    page.set(18, u"\""_s);
    return page.text();
}

QString CollectionParametersPage() {
    ParameterPageWriter page(u"找网址参数"_s, 91);
    // Category pages: page count, then the product region of layout A, B or C.
    page.set(4, u"class=\"page-count\""_s);
    page.set(5, u"<b>"_s);
    page.set(6, u"</b>"_s);
    page.set(28, u"<div class=\"jPage\""_s);
    page.set(29, u"data-pages=\""_s);
    page.set(30, u"\""_s);
    page.set(7, u"&page="_s);
    page.set(8, u"<div class=\"jSearchListArea\">"_s);
    page.set(9, u"<div class=\"jPagination\">"_s);
    page.set(10, u"<li class=\"jSubObject\">"_s);
    page.set(14, u"<ul class=\"jGoodsList\">"_s);
    page.set(15, u"<div class=\"jPageB\">"_s);
    page.set(16, u"<dl class=\"item\">"_s);
    page.set(22, u"<table class=\"jGoodsTable\">"_s);
    page.set(23, u"</table>"_s);
    page.set(24, u"<tr class=\"goods-row\">"_s);
    // Ids: item.jd.com/<id>.html up to the closing quote, cut at ".html".
    page.set(11, u"item.jd.com/"_s);
    page.set(12, u"\""_s);
    page.set(13, u".html"_s);
    page.set(17, u"<div class=\"jDesc\">"_s);
    page.set(18, u"target=\"_blank\">"_s);
    page.set(19, u"</a>"_s);
    page.set(27, u"class=\"p-name\""_s);
    page.set(25, u"title=\""_s);
    page.set(26, u"\""_s);
    page.set(20, u"<font class=adwords>"_s);
    page.set(21, u"</font>"_s);
    // Shop mode: the ids of the shop's home page, then the shop module's list answers.
    page.set(31, u"http://"_s + hosts::kJdShopModule +
                     u"/module/getModuleHtml.html?pagePrototype=4&appId={appId}&orderBy=5"
                     u"&pageNo={p}&direction=1&categoryId=0&pageSize=24&pageInstanceId=10431386"
                     u"&moduleInstanceId=10431389&prototypeId=55555&templateId=401682"
                     u"&layoutInstanceId=10431389&origin=0&shopId={shopId}&venderId={venderId}"
                     u"&callback=jshop_module_render_callback&_=1407310325932"_s);
    page.set(58, u"id=\"pageInstance_appId\""_s);
    page.set(59, u"value=\""_s);
    page.set(60, u"\""_s);
    page.set(66, u"id=\"vender_id\""_s);
    page.set(67, u"value=\""_s);
    page.set(68, u"\""_s);
    page.set(65, u"id=\"shop_id\""_s);
    page.set(69, u"appId:"_s);
    page.set(70, u"venderId:"_s);
    page.set(71, u"shopId:"_s);
    page.set(49, u"\""_s);
    page.set(50, u"\""_s);
    page.set(55, u"jTotal"_s);
    page.set(56, u"<em>"_s);
    page.set(57, u"</em>"_s);
    page.set(61, u"<li class=\\\"jSubObject\\\">"_s);
    page.set(62, u"jDesc"_s);
    page.set(63, u"_blank\\\">"_s);
    page.set(64, u"</a>"_s);
    return page.text();
}

QString ShopMarkersPage() {
    ParameterPageWriter page(u"c_f_mydp"_s, 100);
    page.set(0, u"/category.htm?search=y&orderType=hotsell_desc"_s);
    page.set(1, u"<ul class=\"J_TCatsTree cats-tree\">"_s);
    page.set(3, u"<li class=\"cat "_s);
    page.set(4, u"<div class=\"J_TCatsEnd\"></div>"_s);
    page.set(5, u"fst-cat"_s);
    page.set(6, u"cat-top"_s);
    page.set(7, u"<a "_s);
    page.set(8, u"category-"_s);
    page.set(9, u".htm"_s);
    page.set(10, u"<a "_s);
    page.set(11, u"data-cid=\""_s);
    page.set(12, u"\""_s);
    page.set(13, u"\">"_s);
    page.set(14, u"</a>"_s);
    page.set(15, u"<div class=\"J_TItems\">"_s);
    page.set(16, u"<dt class=\"photo\">"_s);
    page.set(17, u"href=\""_s);
    page.set(18, u"\""_s);
    page.set(19, OwnItemIdSuffix());
    return page.text();
}

QString DescriptionPictureMarker() {
    return u"<img"_s;
}

QString PictureHostMark() {
    return hosts::kMarketPictureDomain;
}

QString OwnItemIdSuffix() {
    return u"&qy=spid"_s;
}

} // namespace sandbox::vendor
