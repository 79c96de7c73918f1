// The own-shop query: the address check, the pages it reads and what it makes of them, against
// exact fixtures and against the sandbox's own shops.
#include "shop/OwnShopQuery.h"
#include "support/FixtureServer.h"
#include "support/ParameterPageBuilder.h"
#include "support/RecordingFrontend.h"
#include "support/SandboxServer.h"
#include "vendor/StartPage.h"
#include "web/Gbk.h"
#include "web/Network.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString shopHost = u"myshop.test"_s;

// The tree has two top-level (fst-cat) entries with one second-level (snd-cat) entry between them.
// It ends with an items block whose first link is the item page. The expected lines at 187-189
// show the naming: a top-level entry takes the next letter and "=", while a sub-entry keeps its
// parent's letter with a full-width colon.
QString CategoryPage() {
    return u"<ul class=\"tree\">\n"
           u"<li class=\"cat fst-cat\"><a href=\"http://myshop.test/category-11.htm\">上衣</a></li>"
           u"<li class=\"cat snd-cat\"><a href=\"http://myshop.test/category-12.htm\">T恤</a></li>"
           u"<li class=\"cat fst-cat\"><a href=\"http://myshop.test/category-13.htm\">裤子</a></li>"
           u"</ul><div class=\"cats-end\"></div>\n<li class=\"cat \">"
           u"<div class=\"items\">\n<a href=\"http://item.test/item.htm?id=77\">"_s;
}

// The fixtures of one complete query: markers, category page, item link, item page markers and
// the location page, which gives location.
void ServeShop(testing::FixtureServer& server, const QString& location) {
    // The numbered entries are the markers the query cuts pages with. Entry 0 is the path joined
    // to the shop's host to reach the category page, entries 8 and 9 enclose a category id, and
    // entry 19 is appended to the item link. The addresses served below follow from these values.
    server.serve(u"http://soft.quillory.com/soft/skellan/f/c_f_mydp.htm?t=1992470609"_s,
                 testing::ParameterPage(u"c_f_mydp"_s, {{0, u"/category.htm?s=1"_s},
                                                        {1, u"<ul class=\"tree\">"_s},
                                                        {3, u"<li class=\"cat "_s},
                                                        {4, u"<div class=\"cats-end\"></div>"_s},
                                                        {5, u"fst-cat"_s},
                                                        {6, u"cat-top"_s},
                                                        {7, u"<a "_s},
                                                        {8, u"category-"_s},
                                                        {9, u".htm"_s},
                                                        {13, u"\">"_s},
                                                        {14, u"</a>"_s},
                                                        {15, u"<div class=\"items\">"_s},
                                                        {16, u"<a "_s},
                                                        {17, u"href=\""_s},
                                                        {18, u"\""_s},
                                                        {19, u"&qy=spid"_s}}));
    // The category page is served GBK-encoded, so the query has to decode GBK before matching the
    // markers.
    server.serve(u"http://myshop.test/category.htm?s=1"_s, web::ToGbk(CategoryPage()));
    server.serve(u"http://item.test/item.htm?id=77&qy=spid"_s, "77");
    // Entry 66 is the location address template, and entries 46 to 48 enclose the address value
    // inside the wrapped reply.
    server.serve(
        u"http://soft.quillory.com/soft/torvane/getsp.htm?478745411"_s,
        testing::ParameterPage(u"找商品内容"_s, {{66, u"http://where.test/a?skuid={spid}"_s},
                                                 {46, u"addr("_s},
                                                 {47, u"\"address\":\""_s},
                                                 {48, u"\""_s}}));
    // The reply wraps a JSON-like object in addr(...) and is GBK-encoded. The location text is
    // spliced in unescaped, which lets a row carry an HTML entity.
    server.serve(u"http://where.test/a?skuid=77"_s,
                 web::ToGbk(u"addr({\"skuid\":\"77\",\"address\":\""_s + location + u"\"})"_s));
}

} // namespace

class TestOwnShopQuery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The short wait limits make requests to addresses nothing serves fail quickly, which the
    // rejection rows and the no-page test rely on.
    void initTestCase() { web::SetWaitLimits({300ms, 600ms}); }

    void addressCheck_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("taken");
        const QString start = u"http://myshop.test/"_s;
        // start has 19 characters, so 219 'a's make exactly 238; the next row adds one more and is
        // refused.
        QTest::newRow("238 characters") << start + QString(238 - start.size(), u'a') << true;
        QTest::newRow("239 characters") << start + QString(239 - start.size(), u'a') << false;
        // The untrimmed text is 241 characters long, yet it is still taken, which shows blanks are
        // dropped before the length is counted.
        QTest::newRow("238 and blanks around")
            << u"  "_s + start + QString(238 - start.size(), u'a') + u" "_s << true;
        QTest::newRow("no http://") << u"myshop.test/"_s << false;
        QTest::newRow("https") << u"https://myshop.test/"_s << false;
        QTest::newRow("http:// inside") << u"see http://myshop.test/"_s << true;
        QTest::newRow("blank") << u"   "_s << false;
        QTest::newRow("the box's design text") << u"输入自己店的首页网址"_s << false;
    }
    void addressCheck() {
        QFETCH(QString, address);
        QFETCH(bool, taken);
        testing::FixtureServer server;
        QVERIFY(server.started());
        testing::RecordingFrontend frontend;
        const shop::OwnShopOutcome outcome = shop::QueryOwnShop(address, u"f"_s, frontend);
        QCOMPARE(outcome.ran, taken);
        QCOMPARE(shop::IsOwnShopAddress(address), taken);
        // An accepted address shows no message and sends at least one request, even though nothing
        // is served here.
        if (taken) {
            QVERIFY(frontend.messages.isEmpty());
            QVERIFY(!server.requestedAddresses().isEmpty());
        } else {
            QCOMPARE(frontend.messages, QStringList{shop::OwnShopAddressMessage()});
            QVERIFY(frontend.busyChanges.isEmpty());
            QVERIFY(server.requestedAddresses().isEmpty());
        }
    }

    void addressMessage_namesThreeExamples() {
        const QString message = shop::OwnShopAddressMessage();
        QVERIFY(message.startsWith(u"输入自己店的首页网址，http://开头，如：http://"_s));
        QCOMPARE(message.count(u"http://"_s), 4);
        QVERIFY(message.contains(u" 或 http://"_s));
        QVERIFY(message.contains(u" 或，http://"_s));
    }

    void categoryPageAddress_keepsOnlyTheHost_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("home page") << u"http://myshop.test/"_s;
        QTest::newRow("with a path and query") << u"http://myshop.test/index.htm?spm=1/2"_s;
        QTest::newRow("without a slash") << u"http://myshop.test"_s;
        QTest::newRow("http:// twice") << u"http://http://myshop.test/x"_s;
    }
    void categoryPageAddress_keepsOnlyTheHost() {
        QFETCH(QString, address);
        QCOMPARE(shop::ShopCategoryPageAddress(address, u"/category.htm?s=1"_s),
                 u"http://myshop.test/category.htm?s=1"_s);
    }

    void query_readsCategoriesAndLocation_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("shopLocation");
        QTest::newRow("province and city") << u"广东深圳"_s << u"广东/深圳"_s;
        QTest::newRow("municipality") << u"北京"_s << u"北京/北京"_s;
        QTest::newRow("Heilongjiang") << u"黑龙江哈尔滨"_s << u"黑龙江/哈尔滨"_s;
        QTest::newRow("Inner Mongolia") << u"内蒙古包头"_s << u"内蒙古/包头"_s;
        // The entity is decoded before the split, so the decoded blank ends up leading the city
        // part.
        QTest::newRow("entities decoded") << u"广东&nbsp;深圳"_s << u"广东/ 深圳"_s;
        // An empty location gives an empty shopLocation, not "/".
        QTest::newRow("no location") << QString() << QString();
    }
    void query_readsCategoriesAndLocation() {
        QFETCH(QString, location);
        QFETCH(QString, shopLocation);
        testing::FixtureServer server;
        QVERIFY(server.started());
        ServeShop(server, location);
        testing::RecordingFrontend frontend;
        const shop::OwnShopOutcome outcome =
            shop::QueryOwnShop(u"http://myshop.test/shop/view.htm"_s, u"f"_s, frontend);
        QVERIFY(outcome.ran);
        QCOMPARE(outcome.categories.size(), 3);
        QCOMPARE(outcome.categories.at(0).line, u"A=上衣"_s);
        QCOMPARE(outcome.categories.at(1).line, u"A：T恤"_s);
        QCOMPARE(outcome.categories.at(2).line, u"B=裤子"_s);
        // The id is the text between markers 8 and 9 in the third category's link.
        QCOMPARE(outcome.categories.at(2).id, u"13"_s);
        QCOMPARE(outcome.shopLocation, shopLocation);
        QVERIFY(frontend.messages.isEmpty());
        // A complete run records exactly the busy changes that BusyOnce gives for the OwnShopQuery
        // command, with no messages.
        QCOMPARE(frontend.busyChanges,
                 testing::RecordingFrontend::BusyOnce(app::Command::OwnShopQuery));
    }

    // With every request failing, the query still counts as run, returns nothing, shows no message
    // and records the same busy changes as a full run.
    void query_withoutAnyPage_goesOnToItsEnd() {
        testing::FixtureServer server;
        QVERIFY(server.started());
        testing::RecordingFrontend frontend;
        const shop::OwnShopOutcome outcome =
            shop::QueryOwnShop(u"http://myshop.test/"_s, u"f"_s, frontend);
        QVERIFY(outcome.ran);
        QVERIFY(outcome.categories.isEmpty());
        QVERIFY(outcome.shopLocation.isEmpty());
        QVERIFY(frontend.messages.isEmpty());
        QCOMPARE(frontend.busyChanges,
                 testing::RecordingFrontend::BusyOnce(app::Command::OwnShopQuery));
    }

    // The sandbox writes a manifest listing its own shops, with each shop's home address,
    // categories and location parts. ReadStartPage must find its marker so that
    // vendor.serverFolder is filled before the shops are queried.
    void query_againstTheSandboxShops() {
        QTemporaryDir folder;
        const QString manifestPath = folder.filePath(u"manifest.json"_s);
        testing::SandboxServer sandbox({u"--manifest"_s, manifestPath});
        QVERIFY(sandbox.started());
        QFile file(manifestPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray shops =
            QJsonDocument::fromJson(file.readAll()).object()[u"ownShops"_s].toArray();
        QVERIFY(!shops.isEmpty());
        vendor::VendorParameters vendor;
        QVERIFY(vendor::ReadStartPage(vendor).markerFound);
        for (const QJsonValue& shop : shops) {
            testing::RecordingFrontend frontend;
            const shop::OwnShopOutcome outcome =
                shop::QueryOwnShop(shop[u"home"_s].toString(), vendor.serverFolder, frontend);
            QStringList lines;
            QStringList expected;
            for (const shop::OwnShopCategory& category : outcome.categories) {
                // Lines and ids are joined so that both the order and the id of every category are
                // compared in a single list comparison.
                lines.append(category.line + u' ' + category.id);
            }
            for (const QJsonValue& category : shop[u"categories"_s].toArray()) {
                expected.append(category[u"line"_s].toString() + u' ' +
                                category[u"id"_s].toString());
            }
            QCOMPARE(lines, expected);
            // The expected location is the manifest's state and city joined with '/', the same
            // form that SplitShopLocation produces.
            QCOMPARE(outcome.shopLocation, shop[u"locationState"_s].toString() + u'/' +
                                               shop[u"locationCity"_s].toString());
        }
    }
};

QTEST_GUILESS_MAIN(TestOwnShopQuery)
#include "TestOwnShopQuery.moc"
