// Reading the fields of a JD item page with the vendor's markers, against a fixture server.
#include "TestPaths.h"
#include "item/ItemPageReader.h"
#include "item/ItemTitle.h"
#include "support/FixedClock.h"
#include "support/FixtureServerCase.h"
#include "support/ParameterPageBuilder.h"
#include "vendor/VendorServer.h"
#include "web/Gbk.h"
#include "web/Network.h"

#include <QDate>
#include <QFile>
#include <QMap>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Markers = testing::ParameterValues;

// Markers that fit the JD-like fixture pages, as the vendor would publish them.
const Markers jdMarkers{
    {8, u"<title"_s},
    {0, u">"_s},
    {1, u"</title>"_s},
    {2, u"【行情 报价 价格 评测】"_s},
    {3, u"【图片 价格 品牌 报价】"_s},
    {9, u"<h1>"_s},
    {5, u"</h1>"_s},
    {6, u"[自营]"_s},
    {65, u"http://p.jd.test/prices/get?skuid=J_{spid}&type=1"_s},
    {32, u"\"p\":\""_s},
    {34, u"\""_s},
    {35, u"\"op\":\""_s},
    {37, u"\""_s},
    {62, u"<price>"_s},
    {64, u"</price>"_s},
    {55, u"生产日期："_s},
    {57, u"至"_s},
    {58, u"</li>"_s},
    {66, u"http://c0.jd.test/stocks?skuId={spid}&area=1"_s},
    {46, u"\"area\":\""_s},
    {48, u"\""_s},
    {26, u"tbcid=\""_s},
    {28, u"\""_s},
    {29, u"catId:"_s},
    {31, u","_s},
    {59, u"<cid>"_s},
    {61, u"</cid>"_s},
    {10, u"<ul class=\"spec-items"_s},
    {22, u"</ul>"_s},
    {11, u"<li"_s},
    {12, u"src=\""_s},
    {13, u"\""_s},
    {14, u"<div id=\"choose-color\""_s},
    {15, u"<div id=\"choose-version\""_s},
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

// Rows of the data tables pass only the markers they change. The copy keeps every other fixture
// marker, so an empty override set serves the fixture markers unchanged.
Markers WithOverrides(const Markers& overrides) {
    Markers markers = jdMarkers;
    markers.insert(overrides);
    return markers;
}

// Builds the marker page served at the marker addresses. Each ReadItemField call below that has
// non-blank input and is given no markers downloads such a page before it reads anything.
QByteArray MarkerPage(const Markers& markers) {
    return testing::ParameterPage(u"找商品内容"_s, markers);
}

// This is the first address the reader asks for its markers. The query suffix is part of it, so
// the fixture server answers only when the reader builds exactly this string.
QString PrimaryMarkersAddress() {
    return vendor::VendorAddress(vendor::CurrentVendorHosts().primary,
                                 vendor::path::ItemPageMarkers() + u"?478745411"_s);
}

// Asked only after the primary answer gave no markers. primaryWithoutMarker_secondaryIsRead and
// noMarkerPage_failureValues show both addresses requested in that order.
QString SecondaryMarkersAddress() {
    return vendor::VendorAddress(vendor::CurrentVendorHosts().secondary,
                                 vendor::path::ItemPageMarkers());
}

// Returns an empty string when the fixture file cannot be opened; wholeItemPage_everyKey checks
// the page is non-empty before using it.
QString FixtureText(const QString& name) {
    QFile file(QStringLiteral(QUILLORY_TEST_DATA) + u"/itempage/"_s + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The price and location addresses below are the fixture's address templates with {spid} replaced
// by this id. The fixture server answers only these exact strings, so a reader that built them
// differently would get a 404 and its failure value.
const QString itemId = u"1000123"_s;
const QString priceAddress = u"http://p.jd.test/prices/get?skuid=J_1000123&type=1"_s;
const QString locationAddress = u"http://c0.jd.test/stocks?skuId=1000123&area=1"_s;

// Main pictures: two thumbnails under "/n5/", one under "/n3/", one that has both, and one
// after the end of the region.
const QString picturePage =
    u"<ul class=\"spec-items\"><li><img src=\"http://img.jd.test/n5/a.jpg\"></li>"
    "<li><img src=\"http://img.jd.test/n3/b.jpg\"></li>"
    "<li><img src=\"http://img.jd.test/n5/x/n3/c.jpg\"></li></ul>"
    "<li><img src=\"http://img.jd.test/n5/outside.jpg\">"_s;
// This is the expected sppic output: each picture inside the region, in page order, followed by
// ';', with one size folder turned into /n0/. In the third picture only the /n5/ changes and the
// later /n3/ stays, and the picture after </ul> is absent.
const QString plainPictures = u"http://img.jd.test/n0/a.jpg;http://img.jd.test/n0/b.jpg;"
                              "http://img.jd.test/n0/x/n3/c.jpg;"_s;

// Property blocks: a thumbnail, a blank name, a skipped block, one without picture, and a
// block after the end of the region.
const QString propertyPage =
    u"<div id=\"choose-color\"><div class=\"dt\">颜色</div>\n"
    "<div class=\"item\" data-pv=\"1627207:28326\">"
    "<img src=\"http://img.jd.test/n9/red.jpg_40x40.jpg\"><i>红色</i></div>\n"
    "<div class=\"item\" data-pv=\"1627207:28341\">"
    "<img src=\"http://img.jd.test/n9/black.jpg\"><i> </i></div>\n"
    "<div class=\"item\" data-pv=\"1627207:3232481\" data-state=\"disabled\">"
    "<img src=\"http://img.jd.test/n9/white.jpg\"><i>白色</i></div>\n"
    "<div class=\"item\" data-pv=\"1627207:28340\"><i>蓝色</i></div>\n"
    "</div><div id=\"choose-version\">"
    "<div class=\"item\" data-pv=\"20509:28315\"><img src=\"http://img.jd.test/n9/xl.jpg\">"
    "<i>XL</i></div>"_s;
// Only the red and blue blocks give 'key:name;'. Black's name is blank, white is skipped as
// disabled, and XL lies past the colour region. Red and black are the blocks with pictures, so the
// picture list and the alias list name different blocks.
const QString propertyAliases = u"1627207:28326:红色;1627207:28340:蓝色;"_s;

} // namespace

// Each slot serves what it needs on the fixture server, calls item::ReadItemField, and checks both
// the value and server().requestedAddresses(). The request counts checked below, such as zero in
// givenMarkers_noMarkerPageFetched, rely on the list being empty when each slot starts.
class TestItemPageReader : public testing::FixtureServerCase {
    Q_OBJECT

public:
    TestItemPageReader() : FixtureServerCase({200ms, 400ms}) {}

private:
    // Gives the day string that date fallbacks are compared with. productDates and
    // noMarkerPage_failureValues both build their expected text from m_clock.day().
    testing::FixedClock m_clock;

    // Serves the primary address only, so the secondary is never needed and each call adds exactly
    // one marker request.
    void serveMarkers(const Markers& markers) {
        server().serve(PrimaryMarkersAddress(), MarkerPage(markers));
    }

private Q_SLOTS:

    // The first argument is the page text for page keys. For spjg and spdz it is the item id, and
    // the reader fetches those pages itself from the address templates.
    void wholeItemPage_everyKey() {
        serveMarkers(jdMarkers);
        // Served GBK-encoded, so these checks also cover the reader's decoding of the price and
        // location answers.
        server().serve(priceAddress, web::ToGbk(FixtureText(u"price.js"_s)));
        server().serve(locationAddress, web::ToGbk(FixtureText(u"location.js"_s)));
        const QString page = FixtureText(u"item.htm"_s);
        QVERIFY(!page.isEmpty());

        QCOMPARE(item::ReadItemField(page, u"title"_s), u"测试连衣裙 夏季新款 “雪纺”"_s);
        QCOMPARE(item::ReadItemField(itemId, u"spjg"_s), u"199.00"_s);
        // The date field joins the start and end days with '#'.
        QCOMPARE(item::ReadItemField(page, u"spdate"_s), u"2024-03-01#2025-02-28"_s);
        QCOMPARE(item::ReadItemField(itemId, u"spdz"_s), u"浙江杭州"_s);
        QCOMPARE(item::ReadItemField(page, u"cid"_s), u"50010850"_s);
        QCOMPARE(item::ReadItemField(page, u"sppic0"_s),
                 u"http://img10.jd.test/n0/jfs/t1/a.jpg;http://img11.jd.test/n0/jfs/t1/b.jpg;"
                 "http://img12.jd.test/n0/jfs/t1/c.jpg;"_s);
        // In the digest form each entry is digest:1:index:|address, with the index counting 0, 1,
        // 2 in page order.
        QCOMPARE(item::ReadItemField(page, u"sppic5"_s),
                 u"7f0f97e89c4c79d7cf0395605d5f18ed:1:0:|http://img10.jd.test/n0/jfs/t1/a.jpg;"
                 "70d95550d614dd594c5273f0f4b80cbe:1:1:|http://img11.jd.test/n0/jfs/t1/b.jpg;"
                 "91e6ec686da38dde060aa981a85da4ea:1:2:|http://img12.jd.test/n0/jfs/t1/c.jpg;"_s);
        // The property form is the picture list, then '***', then one 'key:name;' alias per named
        // block.
        QCOMPARE(item::ReadItemField(page, u"sxpic0"_s),
                 u"http://img14.jd.test/n9/jfs/t1/red.jpg;http://img14.jd.test/n9/jfs/t1/black.jpg;"
                 "***1627207:28326:红色;1627207:28341:黑色;"_s);
        // The digest form for property pictures uses group 2, index 0 and the block's key before
        // '|'. The alias list follows as in sxpic0.
        QCOMPARE(item::ReadItemField(page, u"sxpic5"_s),
                 u"9f3b4fd1d07316897a2972ae3ad1646c:2:0:1627207:28326|"
                 "http://img14.jd.test/n9/jfs/t1/red.jpg;"
                 "fe4c2b4b971d4ceba676c60c6f6a9c63:2:0:1627207:28341|"
                 "http://img14.jd.test/n9/jfs/t1/black.jpg;"
                 "***1627207:28326:红色;1627207:28341:黑色;"_s);

        // Nine calls, each with its own marker page; the price and location one page more.
        const QStringList requests = server().requestedAddresses();
        // Trace of the requests. The title call asks for markers (request 0). spjg asks for
        // markers (1) and then the price (2). spdate asks for markers (3). spdz asks for markers
        // (4) and then the location (5). The five remaining calls add requests 6 to 10, giving 11
        // in all, 9 of them marker pages.
        QCOMPARE(requests.count(PrimaryMarkersAddress()), 9);
        QCOMPARE(requests.size(), 11);
        QCOMPARE(requests.at(2), priceAddress);
        QCOMPARE(requests.at(5), locationAddress);
    }

    // The rows show the cleaning order: references are decoded, then the site suffix is cut with
    // at most one dash before it, then the rest is trimmed. For example, '连衣裙--' plus the suffix
    // loses the suffix and one dash, leaving '连衣裙-'. A title without the suffix keeps its blanks
    // and quotes.
    void title_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dash and suffix dropped, trimmed")
            << u"<title> 连衣裙 - 京东网</title>"_s << u"连衣裙"_s;
        QTest::newRow("suffix without dash") << u"<title>连衣裙 京东网</title>"_s << u"连衣裙"_s;
        QTest::newRow("inner dash kept") << u"<title>T-恤-京东网</title>"_s << u"T-恤"_s;
        QTest::newRow("one dash dropped") << u"<title>连衣裙--京东网</title>"_s << u"连衣裙-"_s;
        QTest::newRow("no suffix: not cleaned")
            << u"<title> 连衣裙 \"新款\" </title>"_s << u" 连衣裙 \"新款\" "_s;
        QTest::newRow("first attempt loses both texts")
            << u"<title>连衣裙【行情 报价 价格 评测】【图片 价格 品牌 报价】-京东网</title>"_s
            << u"连衣裙"_s;
        // A title that is blank after cleaning sends the reader to the <h1> markers, whose attempt
        // strips the '[自营]' prefix.
        QTest::newRow("blank first attempt, second set")
            << u"<title>  </title><h1>[自营]连衣裙</h1>"_s << u"连衣裙"_s;
        QTest::newRow("second attempt keeps the first attempt's texts")
            << u"<title>【行情 报价 价格 评测】</title><h1>连衣裙【行情 报价 价格 评测】</h1>"_s
            << u"连衣裙【行情 报价 价格 评测】"_s;
        QTest::newRow("references decoded before the suffix test")
            << u"<title>连衣裙&#45;&#20140;&#19996;&#32593;</title>"_s << u"连衣裙"_s;
        QTest::newRow("named references decoded")
            << u"<title>特价 &quot;爆款&quot; &amp; 商品</title>"_s << u"特价 \"爆款\" & 商品"_s;
        QTest::newRow("named references before the suffix")
            << u"<title>连衣裙&nbsp;&#45;&nbsp;京东网</title>"_s << u"连衣裙"_s;
        // Without the title markers the result is an empty string, not the page text.
        QTest::newRow("no title markers") << u"<body>连衣裙</body>"_s << QString();
    }
    // Markers are served for each row, since every call downloads them anew.
    void title() {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        serveMarkers(jdMarkers);
        QCOMPARE(item::ReadItemField(page, u"title"_s), expected);
    }

    // Sources are tried in order: the "p" value, then "op", then <price>. The first that reads as
    // a number is returned trimmed but otherwise as written, so ' 199.5 ' gives '199.5', not
    // '199.50'. With no number anywhere, or no price page, the result is '0'.
    void price_data() {
        QTest::addColumn<QString>("pricePage");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first triple, as found")
            << u"[{\"p\":\" 199.5 \",\"op\":\"299.00\"}]"_s << u"199.5"_s;
        QTest::newRow("not a number: second triple")
            << u"[{\"p\":\"暂无报价\",\"op\":\"299.00\"}]"_s << u"299.00"_s;
        QTest::newRow("third triple")
            << u"[{\"p\":\"\",\"op\":\"-\"}]<price>88</price>"_s << u"88"_s;
        QTest::newRow("no number anywhere")
            << u"[{\"p\":\"暂无报价\",\"op\":\"\"}]<price>面议</price>"_s << u"0"_s;
        // Nothing is served at the price address here, so the fixture server answers 404 with an
        // empty body.
        QTest::newRow("no price page") << QString() << u"0"_s;
    }
    void price() {
        QFETCH(QString, pricePage);
        QFETCH(QString, expected);
        serveMarkers(jdMarkers);
        if (!pricePage.isEmpty()) {
            server().serve(priceAddress, web::ToGbk(pricePage));
        }
        QCOMPARE(item::ReadItemField(itemId, u"spjg"_s), expected);
        // The price address is the last request even when its answer yields no number or is
        // missing, so the '0' comes after an actual fetch.
        QCOMPARE(server().requestedAddresses().last(), priceAddress);
    }

    // Each side of '至' is read on its own. Dashes, slashes, dots or year/month/day characters are
    // accepted, and one-digit parts are padded to two. A side that is not a real day, or that
    // mixes separators, becomes today's date; without the separator both sides do.
    void productDates_data() {
        QTest::addColumn<QString>("dates");
        QTest::addColumn<QString>("start"); // "today" for today's date
        QTest::addColumn<QString>("end");
        QTest::newRow("dashes") << u"2024-03-01至2025-02-28"_s << u"2024-03-01"_s
                                << u"2025-02-28"_s;
        QTest::newRow("slashes and dots, short parts")
            << u"2024/3/1至2025.2.8"_s << u"2024-03-01"_s << u"2025-02-08"_s;
        QTest::newRow("year month day")
            << u"2024年3月1日至2025年02月28日"_s << u"2024-03-01"_s << u"2025-02-28"_s;
        QTest::newRow("blanks around")
            << u" 2024-03-01 至 2025-02-28 "_s << u"2024-03-01"_s << u"2025-02-28"_s;
        QTest::newRow("not dates") << u"见包装至见包装"_s << u"today"_s << u"today"_s;
        QTest::newRow("days that do not exist")
            << u"2023-02-29至2024-13-01"_s << u"today"_s << u"today"_s;
        QTest::newRow("mixed separators")
            << u"2024-03/01至2025-02-28"_s << u"today"_s << u"2025-02-28"_s;
        QTest::newRow("end missing") << u"2024-03-01至"_s << u"2024-03-01"_s << u"today"_s;
        QTest::newRow("no end marker") << u"2024-03-01"_s << u"today"_s << u"today"_s;
    }
    void productDates() {
        QFETCH(QString, dates);
        QFETCH(QString, start);
        QFETCH(QString, end);
        serveMarkers(jdMarkers);
        const QString page = u"<ul><li>品牌：测试</li><li>生产日期："_s + dates + u"</li></ul>"_s;
        const QString today = m_clock.day();
        // The expected text is start#end, matching the '#' join seen in wholeItemPage_everyKey.
        const QString expected =
            (start == u"today"_s ? today : start) + u'#' + (end == u"today"_s ? today : end);
        QCOMPARE(item::ReadItemField(page, u"spdate"_s), expected);
    }

    // The area value is trimmed, tab included. A blank value, a missing marker and a missing page
    // all give an empty string, unlike the price's '0'.
    void location_data() {
        QTest::addColumn<QString>("locationPage");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cleaned") << u"{\"area\":\" 黑龙江哈尔滨市\t\"}"_s << u"黑龙江哈尔滨市"_s;
        QTest::newRow("blank") << u"{\"area\":\"   \"}"_s << QString();
        QTest::newRow("no marker") << u"{\"stock\":\"现货\"}"_s << QString();
        QTest::newRow("no location page") << QString() << QString();
    }
    void location() {
        QFETCH(QString, locationPage);
        QFETCH(QString, expected);
        serveMarkers(jdMarkers);
        if (!locationPage.isEmpty()) {
            server().serve(locationAddress, web::ToGbk(locationPage));
        }
        QCOMPARE(item::ReadItemField(itemId, u"spdz"_s), expected);
        // As with the price, the location address is requested even when its answer yields
        // nothing.
        QCOMPARE(server().requestedAddresses().last(), locationAddress);
    }

    // Sources are tried in order: the tbcid attribute, then catId: up to ',', then <cid>. A value
    // is tested for blankness after trimming but returned as extracted, so ' 1623' keeps its
    // leading blank and ' 162104 ' keeps both.
    void category_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first triple") << u"<div tbcid=\"50010850\">"_s << u"50010850"_s;
        QTest::newRow("blank first, second as extracted")
            << u"<div tbcid=\" \"> catId: 1623,"_s << u" 1623"_s;
        QTest::newRow("tab cleans to empty") << u"<div tbcid=\"\t\">catId:1623,"_s << u"1623"_s;
        QTest::newRow("third triple")
            << u"<div tbcid=\"\">catId:,<cid> 162104 </cid>"_s << u" 162104 "_s;
        QTest::newRow("none") << u"<div>"_s << QString();
    }
    void category() {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        serveMarkers(jdMarkers);
        QCOMPARE(item::ReadItemField(page, u"cid"_s), expected);
    }

    // The region runs from the spec-items marker to </ul>, and inside it each <li gives the text
    // between src=" and the next quote. sppic5 gives the digest form; any other suffix, or none,
    // gives the plain form.
    void mainPictures_data() {
        QTest::addColumn<Markers>("overrides");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain form, full-size paths")
            << Markers() << picturePage << u"sppic0"_s << plainPictures;
        QTest::newRow("digest form with index")
            << Markers() << picturePage << u"sppic5"_s
            << u"adcf6c17ccc9801833ba9669b38fecf1:1:0:|http://img.jd.test/n0/a.jpg;"
               "8f98659a694276e9d6f2dbf646d01422:1:1:|http://img.jd.test/n0/b.jpg;"
               "785305c2d9e2fb16362fb41f2a774168:1:2:|http://img.jd.test/n0/x/n3/c.jpg;"_s;
        QTest::newRow("other digits plain")
            << Markers() << picturePage << u"sppic9"_s << plainPictures;
        QTest::newRow("no digit plain") << Markers() << picturePage << u"sppic"_s << plainPictures;
        QTest::newRow("duplicates stay")
            << Markers() << u"<ul class=\"spec-items\"><li src=\"a.jpg\"><li src=\"a.jpg\"></ul>"_s
            << u"sppic0"_s << u"a.jpg;a.jpg;"_s;
        QTest::newRow("no region start")
            << Markers() << u"<li src=\"a.jpg\">"_s << u"sppic5"_s << QString();
        QTest::newRow("empty region")
            << Markers() << u"<ul class=\"spec-items\"></ul>"_s << u"sppic5"_s << QString();
        // The region begins at the second character of its start marker.
        QTest::newRow("start marker's rest is searched")
            << Markers{{10, u"<li"_s}, {11, u"li"_s}}
            << u"<li><img src=\"a.jpg\"></li><li><img src=\"b.jpg\"></li></ul>"_s << u"sppic0"_s
            << u"a.jpg;b.jpg;"_s;
        // With the <li marker empty, the reader moves from one src=" to the next, which here finds
        // the same three pictures.
        QTest::newRow("empty first marker: each second marker")
            << Markers{{11, QString()}} << picturePage << u"sppic0"_s << plainPictures;
        // With both markers empty, one value runs from the region's start up to the first quote,
        // giving 'ul class=', and no second pass follows.
        QTest::newRow("empty first and second marker: one pass")
            << Markers{{11, QString()}, {12, QString()}} << picturePage << u"sppic0"_s
            << u"ul class=;"_s;
    }
    void mainPictures() {
        QFETCH(Markers, overrides);
        QFETCH(QString, page);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        serveMarkers(WithOverrides(overrides));
        QCOMPARE(item::ReadItemField(page, key), expected);
    }

    // Blocks start at data-pv=" inside the choose-color region and are cut by </div>. A block
    // containing 'disabled' is skipped. The key runs to the next quote, the name sits between <i>
    // and </i>, and the picture follows <img src=".
    void propertyPictures_data() {
        QTest::addColumn<Markers>("overrides");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain form")
            << Markers() << propertyPage << u"sxpic0"_s
            << QString(u"http://img.jd.test/n9/red.jpg;http://img.jd.test/n9/black.jpg;***"_s +
                       propertyAliases);
        QTest::newRow("digest form with key, thumbnail cut first")
            << Markers() << propertyPage << u"sxpic5"_s
            << QString(u"0b09a882ff45d484b9ec99c34638f31e:2:0:1627207:28326|"
                       "http://img.jd.test/n9/red.jpg;"
                       "57f4f64d78f3dc7086956cdeaae421de:2:0:1627207:28341|"
                       "http://img.jd.test/n9/black.jpg;***"_s +
                       propertyAliases);
        // The second block finds no closing quote for its key, so its key is empty, yet it still
        // gives ':黑色;'. With no pictures at all, the output starts with '***'.
        QTest::newRow("block without key has none")
            << Markers()
            << u"<div id=\"choose-color\"><div data-pv=\"1627207:1\"><i>红色</i></div>"
               "<div data-pv=\"<i>黑色</i></div>"_s
            << u"sxpic0"_s << u"***1627207:1:红色;:黑色;"_s;
        QTest::newRow("first block without key")
            << Markers() << u"<div id=\"choose-color\"><div data-pv=\"<i>黑色</i></div>"_s
            << u"sxpic0"_s << u"***:黑色;"_s;
        // JD's pages of 2014: no marketplace key, and a class attribute that is no key either.
        QTest::newRow("real-form colour blocks: key after its start marker or none")
            << Markers{{19, u"<div "_s},       {38, u"<div"_s}, {23, u"data-pv=\""_s},
                       {39, u" disabled\""_s}, {25, u"<a "_s},  {20, u"title=\""_s},
                       {21, u"\""_s}}
            << u"<div id=\"choose-color\"><div class=\"dt\">选择颜色：</div><div class=\"dd\">"
               "<div class=\"item  selected\"><b></b><a href=\"#none\" title=\"黑\"></a></div>"
               "<div class=\"item disabled\"><b></b><a href=\"#none\" title=\"灰\"></a></div>"
               "<div data-pv=\"1627207:28341\" class=\"item\"><b></b><a title=\"白\"></a></div>"
               "<div class=\"item\"><b></b><a href=\"#none\" title=\"&quot;蓝&#8221;\">"
               "</a></div></div><div id=\"choose-version\">"_s
            << u"sxpic0"_s << u"***:黑;1627207:28341:白;:\"蓝\u201D;"_s;
        // Without the region start marker the result is empty, not '***'.
        QTest::newRow("no region start")
            << Markers() << u"<div data-pv=\"1:1\"><i>红色</i>"_s << u"sxpic5"_s << QString();
        // A region with no blocks still gives the '***' separator.
        QTest::newRow("region without blocks")
            << Markers() << u"<div id=\"choose-color\"><i>红色</i></div>"_s << u"sxpic5"_s
            << u"***"_s;
        // The last block carries the '!' skip marker and is dropped, even though the region ends
        // right after it.
        QTest::newRow("skip marker at the end of the region")
            << Markers{{39, u"!"_s}}
            << u"<div id=\"choose-color\"><div data-pv=\"1:1\"><i>红色</i></div>"
               "<div data-pv=\"1:2\"!"_s
            << u"sxpic0"_s << u"***1:1:红色;"_s;
        // With an empty block marker, one block is read from the region's start, so its key is
        // 'div id=' up to the first quote, and the loop stops after that pass.
        QTest::newRow("empty block marker: one pass")
            << Markers{{19, QString()}} << u"<div id=\"choose-color\"><i>红色</i></div>"_s
            << u"sxpic0"_s << u"***div id=:红色;"_s;
    }
    void propertyPictures() {
        QFETCH(Markers, overrides);
        QFETCH(QString, page);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        serveMarkers(WithOverrides(overrides));
        QCOMPARE(item::ReadItemField(page, key), expected);
    }

    // The import reads titles of pages in any character set they declare.
    void readItemTitle_utf8Page() {
        serveMarkers(jdMarkers);
        const QString address = u"http://item.jd.com/77.html"_s;
        // Served as UTF-8 bytes with a matching meta charset, unlike the GBK answers elsewhere in
        // this file.
        server().serve(
            address,
            u"<html><head><meta charset=\"utf-8\"><title>连衣裙 新款</title></head></html>"_s
                .toUtf8());
        QCOMPARE(item::ReadItemTitle(address), u"连衣裙 新款"_s);
    }

    void givenMarkers_noMarkerPageFetched() {
        // Nine empty strings, so indexes 0 to 8 can be assigned.
        QStringList markers(9);
        markers[8] = u"<title"_s;
        markers[0] = u">"_s;
        markers[1] = u"</title>"_s;
        item::ProductMarkers given(markers);
        // The nine given entries are padded to 100 markers.
        QCOMPARE(given.markers().size(), 100);
        QCOMPARE(item::ReadItemField(u"<title>甲</title>"_s, u"title"_s, given), u"甲"_s);
        // Markers passed in replace the download, so not even the primary marker address is
        // requested.
        QVERIFY(server().requestedAddresses().isEmpty());
    }

    void noMarkerPage_failureValues() {
        // Nothing served: both hosts answer 404 with an empty body.
        const QString page = FixtureText(u"item.htm"_s);
        QCOMPARE(item::ReadItemField(page, u"title"_s), QString());
        QCOMPARE(server().requestedAddresses(),
                 (QStringList{PrimaryMarkersAddress(), SecondaryMarkersAddress()}));
        // From here each key shows its failure value: '0' for the price, today#today for the
        // dates, '***' for property pictures and empty text for the rest. Seven calls that try two
        // marker addresses each make the 14 requests counted at the end.
        QCOMPARE(item::ReadItemField(itemId, u"spjg"_s), u"0"_s);
        QCOMPARE(item::ReadItemField(page, u"spdate"_s),
                 QString(m_clock.day() + u'#' + m_clock.day()));
        QCOMPARE(item::ReadItemField(itemId, u"spdz"_s), QString());
        QCOMPARE(item::ReadItemField(page, u"cid"_s), QString());
        QCOMPARE(item::ReadItemField(page, u"sppic5"_s), QString());
        QCOMPARE(item::ReadItemField(page, u"sxpic5"_s), u"***"_s);
        // Only marker pages were asked for: an empty address template fetches nothing.
        QCOMPARE(server().requestedAddresses().size(), 14);
    }

    void primaryWithoutMarker_secondaryIsRead() {
        // The primary answers with a page that has none of the markers, which sends the reader on
        // to the secondary.
        server().serve(PrimaryMarkersAddress(), web::ToGbk(u"<html>维护中</html>"_s));
        server().serve(SecondaryMarkersAddress(), MarkerPage(jdMarkers));
        QCOMPARE(item::ReadItemField(u"<title>连衣裙</title>"_s, u"title"_s), u"连衣裙"_s);
        QCOMPARE(server().requestedAddresses(),
                 (QStringList{PrimaryMarkersAddress(), SecondaryMarkersAddress()}));
    }

    void everyCall_readsTheMarkersAgain() {
        const QString page = u"<title>甲</title><h1>乙</h1>"_s;
        serveMarkers(jdMarkers);
        QCOMPARE(item::ReadItemField(page, u"title"_s), u"甲"_s);
        // Only title markers pointing at the <h1> are served now. The changed result shows nothing
        // was kept from the first call.
        serveMarkers({{8, u"<h1"_s}, {0, u">"_s}, {1, u"</h1>"_s}});
        QCOMPARE(item::ReadItemField(page, u"title"_s), u"乙"_s);
        QCOMPARE(server().requestedAddresses(),
                 (QStringList{PrimaryMarkersAddress(), PrimaryMarkersAddress()}));
    }

    void blankInput_isEmptyWithoutRequest_data() {
        QTest::addColumn<QString>("key");
        for (const QString& key :
             {u"title"_s, u"spjg"_s, u"spdate"_s, u"spdz"_s, u"cid"_s, u"sppic5"_s, u"sxpic0"_s}) {
            QTest::newRow(qPrintable(key)) << key;
        }
    }
    void blankInput_isEmptyWithoutRequest() {
        QFETCH(QString, key);
        serveMarkers(jdMarkers);
        // Blank or null input gives an empty string for every key, even spjg and sxpic0, whose
        // failure values are '0' and '***'. The check below shows the reader returns before any
        // marker page is fetched.
        QCOMPARE(item::ReadItemField(u"   "_s, key), QString());
        QCOMPARE(item::ReadItemField(QString(), key), QString());
        QVERIFY(server().requestedAddresses().isEmpty());
    }

    void unknownKey_isEmpty_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("capitals") << u"Title"_s;
        QTest::newRow("field name") << u"price"_s;
        QTest::newRow("short picture key") << u"sppi"_s;
        QTest::newRow("empty") << QString();
    }
    void unknownKey_isEmpty() {
        QFETCH(QString, key);
        serveMarkers(jdMarkers);
        // Keys are matched case-sensitively and in full, and an unknown key gives an empty string
        // even on the full fixture page.
        QCOMPARE(item::ReadItemField(FixtureText(u"item.htm"_s), key), QString());
    }
};

// The test class is declared in this .cpp, so its moc output is included at the end for Q_OBJECT.
QTEST_GUILESS_MAIN(TestItemPageReader)
#include "TestItemPageReader.moc"
