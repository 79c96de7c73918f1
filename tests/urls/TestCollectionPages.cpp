// What the crawling modes read before their page loop: shop ids, list addresses, page counts.
#include "urls/CollectionPages.h"
#include "urls/ListPageLayouts.h"
#include "vendor/CollectionParameters.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Sized to the full parameter count with every other entry empty. Only the values these tests read
// are set: page counts, the page query, the shop list template, and the shop id and total markers.
QStringList Parameters() {
    QStringList p(vendor::CollectionParameterCount);
    p[4] = u"class=\"pages\""_s;
    p[5] = u"<b>"_s;
    p[6] = u"</b>"_s;
    p[28] = u"data-pages"_s;
    p[29] = u"=\""_s;
    p[30] = u"\""_s;
    p[7] = u"&page="_s;
    p[31] = u"http://list.test/get?app={appId}&v={venderId}&s={shopId}&p={p}&again={shopId}"_s;
    p[58] = u"id=\"app\""_s;
    p[59] = u"value=\""_s;
    p[60] = u"\""_s;
    p[66] = u"id=\"vender\""_s;
    p[67] = u"value=\""_s;
    p[68] = u"\""_s;
    p[65] = u"id=\"shop\""_s;
    p[69] = u"appId:"_s;
    p[70] = u"venderId:"_s;
    p[71] = u"shopId:"_s;
    // The quotes that bound values in the script form of the shop ids.
    p[49] = u"'"_s;
    p[50] = u"'"_s;
    p[55] = u"total"_s;
    p[56] = u"<em>"_s;
    p[57] = u"</em>"_s;
    return p;
}

// A layout's region markers and list markers, joined by blanks.
QString Fields(const urls::CategoryLayout& layout) {
    const urls::ListPageMarkers& m = layout.markers;
    return QStringList{layout.regionStart, layout.regionEnd, m.product, m.nameFirst, m.nameSecond,
                       m.nameEnd,          m.idStart,        m.idEnd,   m.idCut,     m.nameRemoved,
                       m.nameRemoved2}
        .join(u' ');
}

} // namespace

class TestCollectionPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readShopIds_data() {
        QTest::addColumn<QString>("homePage");
        QTest::newRow("hidden inputs")
            << u"<input id=\"app\" value=\"501\"/><input id=\"vender\" value=\"2002\"/>"
               u"<input id=\"shop\" value=\"1003\"/>"_s;
        // Without the hidden inputs, the ids are read from the script form: keys such as "appId:"
        // followed by values between single quotes.
        QTest::newRow("script, second try") << u"var c = {appId:'501',venderId:'2002',"
                                               u"shopId:'1003'};"_s;
    }
    void readShopIds() {
        QFETCH(QString, homePage);
        const urls::ShopIds ids = urls::ReadShopIds(homePage, Parameters());
        QCOMPARE(ids.appId, u"501"_s);
        QCOMPARE(ids.venderId, u"2002"_s);
        QCOMPARE(ids.shopId, u"1003"_s);
        // Filling the ids leaves the page placeholder, which ShopListPageAddress then sets to 12.
        const QString listTemplate = urls::FillShopListTemplate(Parameters(), ids);
        QCOMPARE(urls::ShopListPageAddress(listTemplate, 12),
                 u"http://list.test/get?app=501&v=2002&s=1003&p=12&again=1003"_s);
    }

    void shopListPageCount_data() {
        QTest::addColumn<QString>("total");
        QTest::addColumn<long long>("pages");
        // Totals are split into pages of 24, rounded up: 48 gives 2, 49 gives 3, and 2010 gives
        // 83.75, rounded up to 84.
        QTest::newRow("none") << u"0"_s << 0LL;
        QTest::newRow("one") << u"1"_s << 1LL;
        QTest::newRow("one full page") << u"24"_s << 1LL;
        QTest::newRow("two full pages") << u"48"_s << 2LL;
        QTest::newRow("one past two pages") << u"49"_s << 3LL;
        QTest::newRow("big shop") << u"2010"_s << 84LL;
        // Blanks, a tab and quotes around the number are stripped before it is read.
        QTest::newRow("cleaned") << u" \"48\"\t"_s << 2LL;
        QTest::newRow("not a number") << u"四十八"_s << 0LL;
        // A negative total counts as no pages rather than a negative count.
        QTest::newRow("negative") << u"-5"_s << 0LL;
    }
    void shopListPageCount() {
        QFETCH(QString, total);
        QFETCH(long long, pages);
        QCOMPARE(urls::ShopListPageCount(u"<div class=total>共<em>"_s + total + u"</em>件"_s,
                                         Parameters()),
                 pages);
    }

    void shopListPageCount_withoutItsMarkers_isZero() {
        // Without "total" before it, the number is not found. With all parameters empty nothing is
        // found either, and both give 0.
        QCOMPARE(urls::ShopListPageCount(u"共<em>48</em>件"_s, Parameters()), 0LL);
        QCOMPARE(urls::ShopListPageCount(u"<div class=total>共<em>48</em>件"_s,
                                         QStringList(vendor::CollectionParameterCount)),
                 0LL);
    }

    void categoryPageCount_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<long long>("pages");
        QTest::newRow("first markers") << u"<span class=\"pages\">共<b>7</b>页</span>"_s << 7LL;
        // The first markers' value is cleaned of the tab and the quotes.
        QTest::newRow("first markers, cleaned") << u"class=\"pages\"<b>\t'7'</b>"_s << 7LL;
        QTest::newRow("second try") << u"<div data-pages=\"5\"></div>"_s << 5LL;
        // The second try's value is read as it stands, so "'5'" is not a number and gives 0.
        QTest::newRow("second try is not cleaned") << u"<div data-pages=\"'5'\"></div>"_s << 0LL;
        // The first markers win even though the second try's text comes earlier in the page.
        QTest::newRow("first wins") << u"data-pages=\"5\" class=\"pages\"<b>3</b>"_s << 3LL;
        QTest::newRow("not a number") << u"class=\"pages\"<b>七</b>"_s << 0LL;
        QTest::newRow("no markers") << u"<p>共7页</p>"_s << 0LL;
    }
    void categoryPageCount() {
        QFETCH(QString, page);
        QFETCH(long long, pages);
        QCOMPARE(urls::CategoryPageCount(page, Parameters()), pages);
    }

    void categoryBaseAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("base");
        QTest::newRow("no page") << u"http://mall.jd.com/view_search-1-2.html?sort=0"_s
                                 << u"http://mall.jd.com/view_search-1-2.html?sort=0"_s;
        QTest::newRow("page at the end") << u"http://mall.jd.com/v.html?sort=0&page=3"_s
                                         << u"http://mall.jd.com/v.html?sort=0"_s;
        QTest::newRow("page in the middle") << u"http://mall.jd.com/v.html?sort=0&page=3&x=1"_s
                                            << u"http://mall.jd.com/v.html?sort=0&x=1"_s;
        // Every occurrence of the same "&page=3" is removed.
        QTest::newRow("every occurrence") << u"http://m.jd.com/v.html?a=1&page=3&b=2&page=3"_s
                                          << u"http://m.jd.com/v.html?a=1&b=2"_s;
        // Only the text of the first page number is removed; "&page=4" differs and stays.
        QTest::newRow("only the first number") << u"http://m.jd.com/v.html?a=1&page=3&page=4"_s
                                               << u"http://m.jd.com/v.html?a=1&page=4"_s;
        // With page first in the query there is no "&" before it, so the address is kept whole.
        QTest::newRow("page first in the query")
            << u"http://m.jd.com/v.html?page=3"_s << u"http://m.jd.com/v.html?page=3"_s;
    }
    void categoryBaseAddress() {
        QFETCH(QString, address);
        QFETCH(QString, base);
        QCOMPARE(urls::CategoryBaseAddress(address), base);
        // A list page address is the base plus parameter 7 and the number.
        QCOMPARE(urls::CategoryListPageAddress(base, Parameters(), 2), base + u"&page=2"_s);
    }

    void categoryLayouts_takeTheirMarkersFromTheirOwnIndices() {
        // Every parameter holds its own index, so each marker tells where it came from.
        QStringList p(vendor::CollectionParameterCount);
        for (int i = 0; i < p.size(); ++i) {
            p[i] = QString::number(i);
        }
        const QList<urls::CategoryLayout> layouts = urls::CategoryLayouts(p);
        QCOMPARE(layouts.size(), 3);
        // Layout A takes its region from 8 and 9, its product from 10 and its names from 17 to 19.
        // Ids from 11 to 13 and removed texts 20 and 21 are shared by all three layouts.
        QCOMPARE(Fields(layouts.at(0)), u"8 9 10 17 18 19 11 12 13 20 21"_s);
        // Layouts B and C differ only in region and product markers, and both read names from 27,
        // 25 and 26.
        QCOMPARE(Fields(layouts.at(1)), u"14 15 16 27 25 26 11 12 13 20 21"_s);
        QCOMPARE(Fields(layouts.at(2)), u"22 23 24 27 25 26 11 12 13 20 21"_s);
        // The shop list has no region, so its two empty fields leave leading blanks that trimmed()
        // removes. Its product and name markers come from 61 to 64.
        QCOMPARE(Fields({QString(), QString(), urls::ShopListMarkers(p)}).trimmed(),
                 u"61 62 63 64 11 12 13 20 21"_s);
    }
};

QTEST_GUILESS_MAIN(TestCollectionPages)
#include "TestCollectionPages.moc"
