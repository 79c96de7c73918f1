// Reading one product into its cells: the page, title, pictures, description, location and the
// item-property query, against a fixture server.
#include "copyrun/ProductAssembly.h"
#include "shop/ItemApi.h"
#include "support/FixedClock.h"
#include "support/FixtureServerCase.h"
#include "support/GatewayFixture.h"
#include "support/ParameterPageBuilder.h"
#include "urls/JdItemId.h"
#include "vendor/VendorServer.h"
#include "web/Gbk.h"
#include "web/Md5.h"
#include "web/Network.h"

#include <QDate>
#include <QMap>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Item page markers fitting the fixture pages below.
const QMap<int, QString> itemMarkers{
    {8, u"<title>"_s},
    {1, u"</title>"_s},
    {26, u"tbcid=\""_s},
    {28, u"\""_s},
    {65, u"http://p.jd.test/prices?skuid={spid}"_s},
    {32, u"\"p\":\""_s},
    {34, u"\""_s},
    {66, u"http://c0.jd.test/stocks?skuId={spid}"_s},
    {46, u"\"area\":\""_s},
    {48, u"\""_s},
    {55, u"生产日期："_s},
    {57, u"至"_s},
    {58, u"</li>"_s},
    {10, u"<ul class=\"spec-items"_s},
    {22, u"</ul>"_s},
    {11, u"<li"_s},
    {12, u"src=\""_s},
    {13, u"\""_s},
    {14, u"<div id=\"choose-color\""_s},
    {15, u"<div id=\"choose-end\""_s},
    {19, u"data-pv=\""_s},
    {38, u"</div>"_s},
    {39, u"disabled"_s},
    {24, u"\""_s},
    {25, u"<i>"_s},
    {21, u"</i>"_s},
    {16, u"<img"_s},
    {17, u"src=\""_s},
    {18, u"\""_s},
};

// Served at MarkersAddress before each product read. ParameterPage renders the numbered markers
// into it, and the product reader looks up its page markers there.
QByteArray MarkerPage() {
    return testing::ParameterPage(u"找商品内容"_s, itemMarkers);
}

// Built from the current vendor's primary host. Tests compare requests against this exact text to
// count how often the markers were fetched.
QString MarkersAddress() {
    return vendor::VendorAddress(vendor::CurrentVendorHosts().primary,
                                 vendor::path::ItemPageMarkers() + u"?478745411"_s);
}

// Starts from the vendor defaults and overrides only the entries these tests lean on. Entry 0 is
// the prefix every gateway request must carry. Entries 38/41 surround the description id, entry 48
// names the address attribute and entry 39 is the template holding {id}. Entries 42/43 are the
// start and end of the cut, and entry 44 is replaced by entry 45.
QStringList Slots() {
    QStringList slots = vendor::DefaultParameterSlots();
    slots[0] = u"http://gw.api.test/router/rest"_s;
    slots[3] = u"md5"_s;
    slots[4] = u"2.0"_s;
    slots[5] = u"xml"_s;
    slots[38] = u"data-desc-id=\""_s;
    slots[40] = QString();
    slots[41] = u"\""_s;
    slots[48] = u"data-desc=\""_s;
    slots[39] = u"http://d.jd.test/desc/{id}.js"_s;
    slots[42] = u"\"content\":"_s;
    slots[43] = u"})"_s;
    slots[44] = u"data-lazyload="_s;
    slots[45] = u"src="_s;
    return slots;
}

// The item address is the id followed by ".html". descriptionPageAddress is template 39 filled
// with 7701, which is the default page's " 77 01 " with its blanks removed.
const QString itemId = u"100123"_s;
const QString itemAddress = u"http://item.jd.com/100123.html"_s;
const QString descriptionPageAddress = u"http://d.jd.test/desc/7701.js"_s;
const QString priceAddress = u"http://p.jd.test/prices?skuid=100123"_s;
const QString locationAddress = u"http://c0.jd.test/stocks?skuId=100123"_s;
// The field list that ServeGatewayAnswer matches for the item-property query.
const QString propsFields = u"props,input_pids,input_str"_s;

const QString pictureA = u"http://img.jd.test/n0/a.jpg"_s;
const QString pictureRed = u"http://img.jd.test/n9/red.jpg"_s;

// The default page holds a title with a comma and a middle dot, one spec picture, a production
// date range and one colour choice with its own picture and name.
QString ItemPage(const QString& descriptionMarkup = u"data-desc-id=\" 77 01 \""_s) {
    return u"<html><title>测试,连衣裙·新款 - 京东</title>"
           "<div id=\"product-intro\" tbcid=\"1623\" "_s +
           descriptionMarkup +
           u"><ul class=\"spec-items\"><li><img src=\"http://img.jd.test/n5/a.jpg\"></li></ul>"
           "<ul><li>生产日期：2024-03-01至2025-02-28</li></ul>"
           "<div id=\"choose-color\"><div data-pv=\"1627207:28326\">"
           "<img src=\"http://img.jd.test/n9/red.jpg\"><i>红色</i></div>"
           "<div id=\"choose-end\"></div></div></html>"_s;
}

// The description as JD's carrier script holds it: escaped quotes and line breaks, lazy pictures.
const QString descriptionScript = u"showdesc({\"date\":1,\"content\":\"<p>京东 正品,包邮</p>\\n\r\n"
                                  "<img data-lazyload=\\\"http://img.jd.test/d/1.jpg\\\">  <a "
                                  "href=\\\"http://item.jd.com/9.html\\\">"
                                  "看看</a>\"})"_s;
// The cut result: the quotes and escapes are gone, "\n\r\n" is dropped, data-lazyload becomes src
// and the double blank shrinks to one. The comma after 正品 comes out full-width.
const QString descriptionCut = u"<p>京东 正品，包邮</p><img src=\"http://img.jd.test/d/1.jpg\">"
                               "<a href=\"http://item.jd.com/9.html\">看看</a>"_s;

// Lowercased so that it matches the digest form written in the picture cell.
QString Digest(const QString& address) {
    return web::Md5Hex(address).toLower();
}

} // namespace

// Each test serves what it needs on the fixture server and checks the addresses in the order they
// were requested.
class TestProductAssembly : public testing::FixtureServerCase {
    Q_OBJECT

public:
    TestProductAssembly() : FixtureServerCase({300ms, 600ms}) {}

private:
    // Supplies the day that the stock dates in foodparame are expected to carry.
    testing::FixedClock m_clock;

    // An empty name makes the reader take the title from the page; a non-empty name is used as the
    // title directly.
    static copyrun::ProductSources Sources(const QString& name = QString()) {
        copyrun::ProductSources sources;
        sources.id = itemId;
        sources.name = name;
        sources.vendor.slots = Slots();
        return sources;
    }

    // Serves every page a product read touches, in GBK, but never the gateway, so the property
    // query gets no answer unless a test adds one.
    void serveProduct(const QString& page) {
        server().serve(MarkersAddress(), MarkerPage());
        server().serve(itemAddress, web::ToGbk(page));
        server().serve(descriptionPageAddress, web::ToGbk(descriptionScript));
        server().serve(priceAddress, web::ToGbk(u"[{\"p\":\"199.00\"}]"_s));
        server().serve(locationAddress, web::ToGbk(u"{\"area\":\"黑龙江哈尔滨市\"}"_s));
    }

private Q_SLOTS:

    // The id is trimmed before use. The GBK reading contains 京东, so one request is enough.
    void fetchItemPage_gbkPageNamingJd_oneRequest() {
        server().serve(itemAddress, web::ToGbk(u"<title>连衣裙-京东</title>"_s));
        QCOMPARE(copyrun::FetchItemPage(u" 100123 "_s), u"<title>连衣裙-京东</title>"_s);
        QCOMPARE(server().requestedAddresses(), QStringList{itemAddress});
    }

    // UTF-8 bytes read as GBK do not contain 京东, so the same address is fetched again and read as
    // UTF-8.
    void fetchItemPage_withoutJd_readAgainAsUtf8() {
        server().serve(itemAddress, u"<title>连衣裙-京东</title>"_s.toUtf8());
        QCOMPARE(copyrun::FetchItemPage(itemId), u"<title>连衣裙-京东</title>"_s);
        QCOMPARE(server().requestedAddresses(), (QStringList{itemAddress, itemAddress}));
    }

    // Neither reading contains 京东; the UTF-8 reading is kept after two requests.
    void fetchItemPage_withoutJdEither_keepsTheUtf8Reading() {
        server().serve(itemAddress, u"<title>连衣裙</title>"_s.toUtf8());
        QCOMPARE(copyrun::FetchItemPage(itemId), u"<title>连衣裙</title>"_s);
        QCOMPARE(server().requestedAddresses().size(), 2);
    }

    void fetchItemPage_nothing_triesWhereTheAddressLands() {
        QCOMPARE(copyrun::FetchItemPage(itemId), QString());
        // GBK, UTF-8, the browser's load, GBK where it landed, UTF-8 of the first address.
        QCOMPARE(server().requestedAddresses(), QStringList(5, itemAddress));
    }

    // The text after the first "***" in the property list becomes the aliases. Each
    // "digest:…|address;" entry keeps its part up to the bar in pictureText and sends its address
    // to downloadList, while plain entries leave pictureText empty. In every row here,
    // downloadList ends with one empty string.
    void splitPictureLists_data() {
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("pictureText");
        QTest::addColumn<QStringList>("downloadList");
        QTest::addColumn<QString>("aliases");
        QTest::newRow("digest form")
            << u"d1:1:0:|http://a/1.jpg;d2:1:1:|http://a/2.jpg;"_s
            << u"d3:2:0:1627207:28326|http://a/3.jpg;***1627207:28326:红色;"_s
            << u"d1:1:0:|;d2:1:1:|;d3:2:0:1627207:28326|;"_s
            << QStringList{u"http://a/1.jpg"_s, u"http://a/2.jpg"_s, u"http://a/3.jpg"_s, QString()}
            << u"1627207:28326:红色;"_s;
        QTest::newRow("plain form")
            << u"http://a/1.jpg;"_s << u"http://a/3.jpg;***"_s << QString()
            << QStringList{u"http://a/1.jpg"_s, u"http://a/3.jpg"_s, QString()} << QString();
        // Without "***", "k:红" is taken as a picture address.
        QTest::newRow("no *** keeps everything as pictures")
            << QString() << u"http://a/3.jpg;k:红;"_s << QString()
            << QStringList{u"http://a/3.jpg"_s, u"k:红"_s, QString()} << QString();
        QTest::newRow("first *** splits")
            << QString() << u"***a***b"_s << QString() << QStringList{QString()} << u"a***b"_s;
        // Only the first bar splits, so "x|y" stays whole in the address.
        QTest::newRow("address after the first bar")
            << u"d:1:0:|http://a/x|y.jpg;"_s << QString() << u"d:1:0:|;"_s
            << QStringList{u"http://a/x|y.jpg"_s, QString()} << QString();
        QTest::newRow("nothing") << QString() << QString() << QString() << QStringList{QString()}
                                 << QString();
    }
    void splitPictureLists() {
        QFETCH(QString, main);
        QFETCH(QString, property);
        QFETCH(QString, pictureText);
        QFETCH(QStringList, downloadList);
        QFETCH(QString, aliases);
        const copyrun::PictureLists lists = copyrun::SplitPictureLists(main, property);
        QCOMPARE(lists.pictureText, pictureText);
        QCOMPARE(lists.downloadList, downloadList);
        QCOMPARE(lists.aliases, aliases);
    }

    void descriptionAddress_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("address");
        QTest::newRow("address named by the page")
            << u"data-desc=\"d.jd.test/x?id=1\" data-desc-id=\"5\""_s
            << u"http://d.jd.test/x?id=1"_s;
        QTest::newRow("blank address: id in the template, blanks and quotes gone")
            << u"data-desc=\"  \" data-desc-id=\" 7 7'\t\""_s << u"http://d.jd.test/desc/77.js"_s;
        QTest::newRow("neither") << u"<html>"_s << u"http://d.jd.test/desc/.js"_s;
    }
    void descriptionAddress() {
        QFETCH(QString, page);
        QFETCH(QString, address);
        QCOMPARE(copyrun::DescriptionAddress(page, Slots()), address);
    }

    // The cut runs from the first start marker to the last end marker and then drops one character
    // at each end. For "[(a]b)]" the span is "(a]b)", which becomes "a]b".
    void cutDescription_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("fetched");
        QTest::addColumn<QString>("description");
        QTest::newRow("quotes inside the markers dropped")
            << u"abc"_s << u"def"_s << u"abc\"x\"def"_s << u"x"_s;
        QTest::newRow("last end marker") << u"["_s << u"]"_s << u"[(a]b)]"_s << u"a]b"_s;
        QTest::newRow("end before start: unchanged")
            << u"abc"_s << u"def"_s << u"def abc"_s << u"def abc"_s;
        QTest::newRow("too short between: unchanged")
            << u"abc"_s << u"def"_s << u"abc\"def"_s << u"abc\"def"_s;
        QTest::newRow("nothing between the quotes")
            << u"abc"_s << u"def"_s << u"abc\"\"def"_s << QString();
        QTest::newRow("no end marker: unchanged")
            << u"abc"_s << u"def"_s << u"abc\"x\""_s << u"abc\"x\""_s;
        // The missing start counts as position -1; adding the marker's 3 characters gives 2, so
        // "345" is kept and trimming its ends leaves "4".
        QTest::newRow("no start marker: cut as if it stood before the text")
            << u"abc"_s << u"def"_s << u"12345def"_s << u"4"_s;
        QTest::newRow("empty end marker: unchanged")
            << u"abc"_s << QString() << u"abc\"x\""_s << u"abc\"x\""_s;
        // The literal "\n", CR, LF and tab are removed, escaping backslashes are dropped and runs
        // of blanks shrink; the expected text is their combined effect.
        QTest::newRow("escapes, line breaks and double blanks")
            << u"abc"_s << u"def"_s
            << u"abc\"<p>a\\nb\r\n\tc</p> \\<i>\\\"q\\\"</i>   z a\\<b\"def"_s
            << u"<p>abc</p><i>\"q\"</i> z a<b"_s;
        QTest::newRow("slot 44 replaced")
            << u"abc"_s << u"def"_s << u"abc\"<img data-lazyload=x>\"def"_s << u"<img src=x>"_s;
    }
    void cutDescription() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, fetched);
        QFETCH(QString, description);
        QStringList slots = Slots();
        slots[42] = start;
        slots[43] = end;
        QCOMPARE(copyrun::CutDescription(fetched, slots), description);
    }

    // The province takes three characters for 黑龙江 and 内蒙古 and two otherwise, and a trailing 市 is
    // dropped. A municipality repeats itself as its city, and nothing usable yields 广东/深圳. A shop
    // location with "/" wins and splits at its first slash.
    void splitLocation_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("shopLocation");
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("city");
        QTest::newRow("three-character province")
            << u"黑龙江哈尔滨市"_s << QString() << u"黑龙江"_s << u"哈尔滨"_s;
        QTest::newRow("inner mongolia")
            << u"内蒙古呼和浩特"_s << QString() << u"内蒙古"_s << u"呼和浩特"_s;
        QTest::newRow("two-character province")
            << u"浙江杭州"_s << QString() << u"浙江"_s << u"杭州"_s;
        QTest::newRow("municipality") << u"北京市"_s << QString() << u"北京"_s << u"北京"_s;
        QTest::newRow("empty") << QString() << QString() << u"广东"_s << u"深圳"_s;
        QTest::newRow("only 市") << u"市"_s << QString() << u"广东"_s << u"深圳"_s;
        QTest::newRow("shop location overrides")
            << u"北京市"_s << u"浙江/杭州"_s << u"浙江"_s << u"杭州"_s;
        QTest::newRow("shop location over nothing")
            << QString() << u"浙江/杭州/西湖"_s << u"浙江"_s << u"杭州/西湖"_s;
        QTest::newRow("shop location without slash ignored")
            << u"浙江杭州"_s << u"上海"_s << u"浙江"_s << u"杭州"_s;
        QTest::newRow("blank shop location ignored")
            << u"浙江杭州"_s << u"  "_s << u"浙江"_s << u"杭州"_s;
        // Two units would split the emoji's surrogate pair, so the cut stops after one character
        // instead.
        QTest::newRow("a pair at the cut stays whole")
            << u"浙😀杭州"_s << QString() << u"浙"_s << u"😀杭州"_s;
    }
    void splitLocation() {
        QFETCH(QString, location);
        QFETCH(QString, shopLocation);
        QFETCH(QString, province);
        QFETCH(QString, city);
        const copyrun::Location result = copyrun::SplitLocation(location, shopLocation);
        QCOMPARE(result.province, province);
        QCOMPARE(result.city, city);
    }

    // The title's comma becomes a blank and its middle dot is dropped; the folder name also loses
    // the blanks. The price is 199.00 at 120% and two decimals, 238.80, and the stock value 25
    // replaces the quantity. The replacement pair changes only the description here; the title
    // keeps 京东.
    void wholeProduct_withoutPropertyAnswer() {
        serveProduct(ItemPage());
        copyrun::ProductSources sources = Sources();
        sources.options.adjustPrice = true;
        sources.options.pricePercent = u"120"_s;
        sources.options.priceDecimals = u"2"_s;
        sources.options.unifyStock = true;
        sources.options.stockValue = u"25"_s;
        sources.options.useReplacements = true;
        sources.replacements.pairs[0] = {u"京东"_s, u"本店"_s};

        copyrun::Product product = copyrun::ReadProductContent(sources);
        QCOMPARE(product.cells.title, u"测试 连衣裙新款 - 京东"_s);
        QCOMPARE(product.titleFolderName, u"测试连衣裙新款-京东"_s);
        QCOMPARE(product.cells.picture,
                 Digest(pictureA) + u":1:0:|;"_s + Digest(pictureRed) + u":2:0:1627207:28326|;"_s);
        QCOMPARE(product.downloadList, (QStringList{pictureA, pictureRed, QString()}));
        QCOMPARE(product.cells.propAlias, u"1627207:28326:红色;"_s);
        QCOMPARE(product.cells.mainPictures, QString());
        QString expectedDescription = descriptionCut;
        expectedDescription.replace(u"<p>京东"_s, u"<p>本店"_s);
        QCOMPARE(product.cells.description, expectedDescription);
        QCOMPARE(product.cells.cid, QString());

        // The details pass leaves the description alone and fills cid, location, price, quantity
        // and dates. The production dates come from the page and the stock dates come from the
        // clock's day.
        copyrun::ReadProductDetails(sources, product);
        QCOMPARE(product.cells.description, expectedDescription);
        QCOMPARE(product.cells.cid, u"1623"_s);
        QCOMPARE(product.cells.locationState, u"黑龙江"_s);
        QCOMPARE(product.cells.locationCity, u"哈尔滨"_s);
        QCOMPARE(product.cells.price, u"238.80"_s);
        QCOMPARE(product.cells.quantity, u"25"_s);
        QCOMPARE(product.cells.cateProps, QString());
        QCOMPARE(product.cells.inputPids, QString());
        QCOMPARE(product.cells.inputValues, QString());
        const QString today = m_clock.day();
        QCOMPARE(product.cells.foodparame,
                 u"product_date_end:2025-02-28;product_date_start:2024-03-01;stock_date_end:"_s +
                     today + u";stock_date_start:"_s + today);
        QVERIFY(copyrun::IsCopied(product.cells));

        const QStringList requests = server().requestedAddresses();
        // The marker page once, for every field read of the product.
        const QStringList expectedOrder{itemAddress,     MarkersAddress(), descriptionPageAddress,
                                        locationAddress, priceAddress,     u"gateway"_s};
        QCOMPARE(requests.size(), expectedOrder.size());
        for (qsizetype i = 0; i < requests.size(); ++i) {
            // Only the gateway request's prefix is compared, because the rest of its query is not
            // rebuilt here.
            if (expectedOrder.at(i) == u"gateway"_s) {
                QVERIFY2(requests.at(i).startsWith(u"http://gw.api.test/router/rest?"_s),
                         qPrintable(requests.at(i)));
            } else {
                QCOMPARE(requests.at(i), expectedOrder.at(i));
            }
        }
    }

    void entryName_isTheTitle_noTitleRead() {
        serveProduct(ItemPage());
        const copyrun::Product product = copyrun::ReadProductContent(Sources(u"测试商品"_s));
        QCOMPARE(product.cells.title, u"测试商品"_s);
        // The picture lists read the markers before the description; no title read did before.
        QCOMPARE(server().requestedAddresses().mid(1, 2),
                 (QStringList{MarkersAddress(), descriptionPageAddress}));
    }

    // props fills cateProps and input_str fills inputValues, while the absent input_pids stays
    // empty. foodparame lists its keys in alphabetical order; fields missing from the answer are
    // empty, except three that read 无.
    void propertyAnswer_fillsTheCellsAndAsksForFoodSafety() {
        serveProduct(ItemPage());
        const copyrun::ProductSources sources = Sources();
        testing::ServeGatewayAnswer(
            server(), sources.credentials, sources.vendor.slots, itemId, propsFields,
            u"<item_get_response><item><props>20000:3275069</props>"
            u"<input_str>春装</input_str></item></item_get_response>"_s.toUtf8());
        testing::ServeGatewayAnswer(
            server(), sources.credentials, sources.vendor.slots, itemId, u"food_security"_s,
            u"<food_security><contact>电话</contact></food_security>"_s.toUtf8());

        copyrun::Product product = copyrun::ReadProductContent(sources);
        copyrun::ReadProductDetails(sources, product);
        QCOMPARE(product.cells.cateProps, u"20000:3275069"_s);
        QCOMPARE(product.cells.inputPids, QString());
        QCOMPARE(product.cells.inputValues, u"春装"_s);
        QCOMPARE(product.cells.foodparame,
                 u"contact:电话;design_code:;factory:;factory_site:;food_additive:无;mix:;"
                 u"period:;plan_storage:无;prd_license_no:无;product_date_end:;"
                 u"product_date_start:;stock_date_end:;stock_date_start:;supplier:"_s);
        // The food-safety query replaces the date read: the last request goes to the gateway.
        const QStringList requests = server().requestedAddresses();
        QVERIFY(requests.last().contains(u"fields=food_security&"_s));
        // The food-safety path still fetches the markers only once.
        QCOMPARE(requests.count(MarkersAddress()), 1);
    }

    // In this format the picture cell stays empty and the main pictures list holds only the spec
    // picture. The download list is the same as in the digest format.
    void paipaiFormat_plainListsAndMainPictures() {
        serveProduct(ItemPage());
        copyrun::ProductSources sources = Sources();
        sources.options.outputFormat = app::OutputFormat::Paipai;
        const copyrun::Product product = copyrun::ReadProductContent(sources);
        QCOMPARE(product.cells.picture, QString());
        QCOMPARE(product.cells.mainPictures, pictureA + u';');
        QCOMPARE(product.downloadList, (QStringList{pictureA, pictureRed, QString()}));
    }

    void descriptionAddress_namedByEachProductsOwnPage() {
        server().serve(MarkersAddress(), MarkerPage());
        server().serve(itemAddress, web::ToGbk(ItemPage(u"data-desc-id=\"1\""_s)));
        server().serve(u"http://item.jd.com/200.html"_s,
                       web::ToGbk(ItemPage(u"data-desc=\"d.jd.test/other/2\""_s)));
        server().serve(u"http://d.jd.test/desc/1.js"_s, web::ToGbk(u"abc\"one\"})"_s));
        server().serve(u"http://d.jd.test/other/2"_s, web::ToGbk(u"abc\"two\"})"_s));

        copyrun::ProductSources sources = Sources(u"名"_s);
        QStringList slots = Slots();
        slots[42] = u"abc"_s;
        sources.vendor.slots = slots;
        QCOMPARE(copyrun::ReadProductContent(sources).cells.description, u"one"_s);
        sources.id = u"200"_s;
        QCOMPARE(copyrun::ReadProductContent(sources).cells.description, u"two"_s);
    }

    // Only the markers are served. The price falls back to "0" and the location to 广东/深圳, and the
    // product does not count as copied.
    void unreadablePage_failsTheProduct() {
        server().serve(MarkersAddress(), MarkerPage());
        copyrun::ProductSources sources = Sources();
        copyrun::Product product = copyrun::ReadProductContent(sources);
        copyrun::ReadProductDetails(sources, product);
        QCOMPARE(product.cells.title, QString());
        QCOMPARE(product.cells.description, QString());
        QCOMPARE(product.cells.price, u"0"_s);
        QCOMPARE(product.cells.locationState, u"广东"_s);
        QCOMPARE(product.cells.locationCity, u"深圳"_s);
        QVERIFY(!copyrun::IsCopied(product.cells));
    }

    void isCopied_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("copied");
        // Title and description are judged after trimming: " a b " trims to three characters and
        // passes, " ab " to two and fails. Both an empty price and "1e308" fail.
        QTest::newRow("all three") << u"t"_s << u"abc"_s << u"0"_s << true;
        QTest::newRow("blank title") << u"  "_s << u"abc"_s << u"0"_s << false;
        QTest::newRow("two characters") << u"t"_s << u" ab "_s << u"0"_s << false;
        QTest::newRow("three characters with blanks") << u"t"_s << u" a b "_s << u"0"_s << true;
        QTest::newRow("absurd price") << u"t"_s << u"abc"_s << u"1e308"_s << false;
        QTest::newRow("no price") << u"t"_s << u"abc"_s << QString() << false;
    }
    void isCopied() {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, price);
        QFETCH(bool, copied);
        copyrun::ItemCells cells;
        cells.title = title;
        cells.description = description;
        cells.price = price;
        QCOMPARE(copyrun::IsCopied(cells), copied);
    }

    // The reason names the first page that failed in the order they are read, even where the
    // list already knew the title.
    void failureReason_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<web::Shortfall>("pageShortfall");
        QTest::addColumn<QString>("description");
        QTest::addColumn<web::Shortfall>("descriptionShortfall");
        QTest::addColumn<QString>("reason");
        const auto none = web::Shortfall::None;
        const auto closed = web::Shortfall::ConnectionFailed;
        // Price is set to "1" in every row, so the reason never points at the price.
        QTest::newRow("copied") << u"t"_s << none << u"abc"_s << none << QString();
        // Even with a title already known, the closed item page is named first.
        QTest::newRow("item page closed, title from the list")
            << u"t"_s << closed << QString() << closed << u"商品页连接中断，没有收到完整的回答"_s;
        // NoAnswer on the item page gives its own reason, which says the page never answered
        // either time.
        QTest::newRow("item page never answered")
            << QString() << web::Shortfall::NoAnswer << QString() << closed
            << u"商品页两次都没有回应"_s;
        // The page arrived but held no title.
        QTest::newRow("page without title")
            << QString() << none << QString() << closed << u"商品页上没有找到商品标题"_s;
        QTest::newRow("description page closed")
            << u"t"_s << none << QString() << closed << u"描述页连接中断，没有收到完整的回答"_s;
        // A description under three characters gets a reason that includes its length, 2.
        QTest::newRow("short description")
            << u"t"_s << none << u"ab"_s << none << u"描述只有2个字符"_s;
    }
    void failureReason() {
        QFETCH(QString, title);
        QFETCH(web::Shortfall, pageShortfall);
        QFETCH(QString, description);
        QFETCH(web::Shortfall, descriptionShortfall);
        QFETCH(QString, reason);
        copyrun::Product product;
        product.cells.title = title;
        product.cells.description = description;
        product.cells.price = u"1"_s;
        product.pageShortfall = pageShortfall;
        product.descriptionShortfall = descriptionShortfall;
        QCOMPARE(copyrun::FailureReason(product), reason);
    }
};

QTEST_GUILESS_MAIN(TestProductAssembly)
#include "TestProductAssembly.moc"
