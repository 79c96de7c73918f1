// Collections over pages served exactly: the layout chosen per page, the page address, duplicates
// within a run, pages that do not answer, the bounds of a crawl, the title of one product.
#include "support/Files.h"
#include "support/FixtureServerCase.h"
#include "support/ParameterPageBuilder.h"
#include "support/RecordingFrontend.h"
#include "urls/CollectionRun.h"
#include "urls/UrlList.h"
#include "web/Gbk.h"
#include "web/Network.h"
#include "web/Paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Passed to every run as its folder argument.
const QString folder = u"f"_s;
// A category address with no page number. Each list page is requested as this address plus
// "&page=" and the number.
const QString base = u"http://mall.jd.com/view_search-1-2.html?sort=0"_s;

// The collection parameters for pages whose layout A lists <li class=a> products named in <b>,
// layout B <dd class=b> products named in <span title="...">, and layout C <tr> rows.
QByteArray ParameterPage() {
    // Each number is the index of a collection parameter. Layout A reads indices 8 to 10 and names
    // from 17 to 19; layouts B and C use 14 to 16 and 22 to 24 with names from 27, 25 and 26. All
    // three take ids from 11 to 13 and drop the texts 20 and 21 from names. Index 18 is empty, so
    // a layout A name starts right after "<b>". Indices 4 to 6 find the page count, and 7 is the
    // page query.
    const testing::ParameterValues values{
        {4, u"class=\"count\""_s},
        {5, u"<b>"_s},
        {6, u"</b>"_s},
        {7, u"&page="_s},
        {8, u"<ul class=A>"_s},
        {9, u"</ul>"_s},
        {10, u"<li class=a>"_s},
        {11, u"item.jd.com/"_s},
        {12, u"\""_s},
        {13, u".html"_s},
        {17, u"<b>"_s},
        {18, QString()},
        {19, u"</b>"_s},
        {14, u"<dl class=B>"_s},
        {15, u"</dl>"_s},
        {16, u"<dd class=b>"_s},
        {27, u"<span "_s},
        {25, u"title=\""_s},
        {26, u"\""_s},
        {22, u"<table class=C>"_s},
        {23, u"</table>"_s},
        {24, u"<tr>"_s},
        {20, u"<font>"_s},
        {21, u"</font>"_s},
    };
    return testing::ParameterPage(u"找网址参数"_s, values);
}

// Matches layout A: the id follows the item path up to the quote, ".html" is cut, and the name
// sits in "<b>".
QString ProductA(const QString& id, const QString& name) {
    return u"<li class=a><a href=\"http://item.jd.com/"_s + id + u".html\"><b>"_s + name +
           u"</b></a></li>"_s;
}

// The link text "x" comes before the name, which is read from the title attribute of the span.
QString ProductB(const QString& id, const QString& name) {
    return u"<dd class=b><a href=\"http://item.jd.com/"_s + id + u".html\">x</a><span title=\""_s +
           name + u"\"></span></dd>"_s;
}

QString LayoutA(const QString& products) {
    return u"<ul class=A>"_s + products + u"</ul>"_s;
}

QString LayoutB(const QString& products) {
    return u"<dl class=B>"_s + products + u"</dl>"_s;
}

// Wraps the count in the markers of indices 4 to 6: after class="count", between "<b>" and "</b>".
QString CountPage(int pages) {
    return u"<span class=\"count\">共<b>"_s + QString::number(pages) + u"</b>页</span>"_s;
}

} // namespace

class TestCollectionPageLoop : public testing::FixtureServerCase {
    Q_OBJECT

public:
    TestCollectionPageLoop() : FixtureServerCase({300ms, 600ms}) {}

private:
    // Becomes the program folder in initTestCase, so the CSV and overflow files of every run land
    // in a folder removed after the tests.
    QTemporaryDir m_home;

    void serve(const QString& address, const QString& page) {
        // Pages go out as UTF-8 bytes; the item test below serves GBK bytes instead.
        server().serve(address, page.toUtf8());
    }

    void serveCategory(const QStringList& pages) {
        // Clearing first keeps pages from the previous test from answering this one.
        server().clear();
        server().serve(u"http://soft.quillory.com/soft/torvane/f/copy_fwz21.htm?51852358713"_s,
                       ParameterPage());
        // The count on the category page is the number of pages given, so the loop asks for each
        // of them.
        serve(base, CountPage(int(pages.size())));
        for (int page = 1; page <= pages.size(); ++page) {
            // An empty page text leaves that address unserved, which is how a page that does not
            // answer is made.
            if (!pages.at(page - 1).isEmpty()) {
                serve(base + u"&page="_s + QString::number(page), pages.at(page - 1));
            }
        }
    }

private Q_SLOTS:
    void initTestCase() {
        FixtureServerCase::initTestCase();
        QVERIFY(m_home.isValid());
        web::SetProgramFolder(m_home.path());
    }

    void cleanupTestCase() {
        FixtureServerCase::cleanupTestCase();
        // Clears the program folder so nothing later points at the temporary folder once it is
        // gone.
        web::SetProgramFolder(QString());
    }

    // The user closing the window (or Ctrl+C) stops the crawl after the page in hand.
    void stopsAfterThePageInHand() {
        serveCategory({LayoutA(ProductA(u"11"_s, u"甲"_s) + ProductA(u"12"_s, u"乙"_s)),
                       LayoutA(ProductA(u"13"_s, u"丙"_s)), LayoutA(ProductA(u"14"_s, u"丁"_s))});
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        // Page 1 holds two products and both end up in the list while pages 2 and 3 add none, so
        // the stop takes effect only once the page in hand is done.
        frontend.stopAfterCounters = 1;
        urls::CollectionRun(list, frontend).run(urls::CollectionMode::Category, base, folder);
        QCOMPARE(list.entries(), (QStringList{u"网址ID:11：甲"_s, u"网址ID:12：乙"_s}));
        // A stopped run records the same busy changes as the full run in
        // isBusyWhileTheRunAddsAndNotAtItsEnd.
        QCOMPARE(frontend.busyChanges,
                 testing::RecordingFrontend::BusyOnce(app::Command::Collection));
    }

    void layoutIsChosenPageByPage() {
        // Page 2 lacks region A (its layout A product stands outside any region); page 3 has
        // region A again and no region B.
        serveCategory(
            {LayoutA(ProductA(u"11"_s, u"甲"_s)),
             u"<p>"_s + ProductA(u"90"_s, u"区外"_s) + u"</p>"_s +
                 LayoutB(ProductB(u"12"_s, u"乙&amp;丙"_s)),
             LayoutA(ProductA(u"13"_s, u"<font>丁</font>戊"_s)) + ProductB(u"91"_s, u"区外"_s)});
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        const urls::CollectionOutcome outcome =
            urls::CollectionRun(list, frontend).run(urls::CollectionMode::Category, base, folder);
        QCOMPARE(outcome.pages, 3LL);
        // Page 1 gives 11 from region A. Page 2 gives only 12, since 90 stands outside any region.
        // Page 3 gives 13 but not 91, which stands outside region B. Names are cleaned on the way:
        // "&amp;" is decoded and the "<font>" pair is removed.
        QCOMPARE(list.entries(),
                 (QStringList{u"网址ID:11：甲"_s, u"网址ID:12：乙&丙"_s, u"网址ID:13：丁戊"_s}));
        QCOMPARE(frontend.progress, (QStringList{u"正在采集网址..."_s,
                                                 u"网址采集完成，成功采集3条记录，重复记录0条"_s}));
        // Beside the progress line: how far the pages are read, cleared when the run ends.
        QCOMPARE(frontend.notes,
                 (QStringList{u"正在读取第1页商品列表，共3页"_s, u"正在读取第2页商品列表，共3页"_s,
                              u"正在读取第3页商品列表，共3页"_s, QString()}));
    }

    void categoryMode_runsFromTheAddressWithoutItsPage() {
        serveCategory({LayoutA(ProductA(u"21"_s, u"一"_s)), LayoutA(ProductA(u"22"_s, u"二"_s))});
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        const urls::CollectionOutcome outcome =
            urls::CollectionRun(list, frontend)
                .run(urls::CollectionMode::Category, base + u"&page=2"_s, folder);
        QCOMPARE(list.entries(), (QStringList{u"网址ID:21：一"_s, u"网址ID:22：二"_s}));
        // The address with "&page=2" is cut back to base. Base itself is read for the count and
        // page 1 is requested on it, never by adding to the paged address.
        const QStringList requested = server().requestedAddresses();
        QVERIFY(requested.contains(base));
        QVERIFY(requested.contains(base + u"&page=1"_s));
        QVERIFY(!requested.contains(base + u"&page=2&page=1"_s));
        // The CSV path comes with native separators, so the home path is converted before its
        // start is compared.
        const QString home = QDir::toNativeSeparators(m_home.path());
        QCOMPARE(outcome.csvPath.left(home.size()), home);
        QVERIFY(outcome.csvPath.endsWith(u".csv"_s));
    }

    void duplicates_fromTheListAndWithinTheRun() {
        serveCategory({LayoutA(ProductA(u"31"_s, u"一"_s) + ProductA(u"32"_s, u"二"_s)),
                       LayoutA(ProductA(u"32"_s, u"二"_s) + ProductA(u"33"_s, u"三"_s) +
                               ProductA(u"31"_s, u"一"_s))});
        urls::UrlList list;
        // The list already holds 33, which the crawl meets again on page 2.
        list.append(u"网址ID:33：已有"_s);
        list.append(u"网址ID:7：七"_s);
        testing::RecordingFrontend frontend;
        const urls::CollectionOutcome outcome =
            urls::CollectionRun(list, frontend).run(urls::CollectionMode::Category, base, folder);
        // Page 1 adds 31 and 32. On page 2, 32 and 31 repeat within the run and 33 repeats the
        // list. That gives 2 added and 3 duplicates, with new entries placed after the old ones.
        QCOMPARE(list.entries(), (QStringList{u"网址ID:33：已有"_s, u"网址ID:7：七"_s,
                                              u"网址ID:31：一"_s, u"网址ID:32：二"_s}));
        QCOMPARE(outcome.added, 2);
        QCOMPARE(outcome.duplicates, 3);
        // The crawl counts its own entries, whatever the list held before.
        QCOMPARE(frontend.counters, (QStringList{u"宝贝数:1"_s, u"宝贝数:2"_s}));
        // The collected count, 4, equals the list's size after the run: the two it held plus the
        // two added.
        QCOMPARE(frontend.progress.last(), u"网址采集完成，成功采集4条记录，重复记录3条"_s);
    }

    void pageThatDoesNotAnswer_isSkippedAfterItsSecondChance() {
        // Page 2 is left unserved while pages 1 and 3 answer.
        serveCategory(
            {LayoutA(ProductA(u"41"_s, u"一"_s)), QString(), LayoutA(ProductA(u"43"_s, u"三"_s))});
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        urls::CollectionRun(list, frontend).run(urls::CollectionMode::Category, base, folder);
        // The loop goes on to page 3 after giving up on page 2.
        QCOMPARE(list.entries(), (QStringList{u"网址ID:41：一"_s, u"网址ID:43：三"_s}));
        // The read, the look for where the page lands, and the read there.
        QVERIFY(server().requestedAddresses().count(base + u"&page=2"_s) >= 3);
    }

    void pageWithoutAnyRegion_addsNothing() {
        // The only product stands outside any region, so it is not read.
        serveCategory({u"<p>"_s + ProductA(u"51"_s, u"一"_s) + u"</p>"_s});
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        const urls::CollectionOutcome outcome =
            urls::CollectionRun(list, frontend).run(urls::CollectionMode::Category, base, folder);
        // A page with no region is still counted as read.
        QCOMPARE(outcome.pages, 1LL);
        QCOMPARE(list.count(), 0);
    }

    void parameters_fromTheSecondaryHostWhenThePrimaryLacksTheMarker() {
        serveCategory({LayoutA(ProductA(u"71"_s, u"一"_s))});
        const QString primary =
            u"http://soft.quillory.com/soft/torvane/f/copy_fwz21.htm?51852358713"_s;
        const QString secondary = u"http://soft2.quillory.com/soft/torvane/f/copy_fwz21.htm"_s;
        // Replaces the parameter page that serveCategory put at the primary address with one that
        // lacks the marker.
        server().serve(primary, "<html>maintenance</html>");
        server().serve(secondary, ParameterPage());
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        urls::CollectionRun(list, frontend).run(urls::CollectionMode::Category, base, folder);
        QCOMPARE(list.entries(), QStringList{u"网址ID:71：一"_s});
        const QStringList requested = server().requestedAddresses();
        // The primary address is tried first, and the secondary only after it.
        QVERIFY(requested.indexOf(primary) >= 0);
        QVERIFY(requested.indexOf(primary) < requested.indexOf(secondary));
    }

    // Item mode reads the product page directly and takes its parameters from a different address.
    // Both are served as GBK bytes.
    void oneProduct_titleHasItsEntitiesDecoded() {
        server().clear();
        server().serve(u"http://soft.quillory.com/soft/torvane/getsp.htm?478745411"_s,
                       web::ToGbk(u"找商品内容#99#<h1#8#>#0#</h1>#1#"_s));
        server().serve(u"http://item.jd.com/81.html"_s,
                       web::ToGbk(u"<h1 class=t>A&amp;B &quot;新&quot;</h1>"_s));
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        urls::CollectionRun(list, frontend)
            .run(urls::CollectionMode::Item, u"http://item.jd.com/81.html"_s, folder);
        // "&amp;" and "&quot;" in the title are decoded, and the entry takes the same form as the
        // list crawls give.
        QCOMPARE(list.entries(), QStringList{u"网址ID:81：A&B \"新\""_s});
    }

    void pageCountBeyondTheBound_isCutToIt() {
        // Serves the parameter page and a zero count, which the next line replaces.
        serveCategory({});
        // The largest 32-bit int as the page count.
        serve(base, CountPage(2147483647));
        // Every list page answers with the same product.
        server().serveAnyQuery(QUrl(base).adjusted(QUrl::RemoveQuery).toString(),
                               LayoutA(ProductA(u"81"_s, u"一"_s)).toUtf8());
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        const urls::CollectionOutcome outcome =
            urls::CollectionRun(list, frontend).run(urls::CollectionMode::Category, base, folder);
        // The run reads up to CollectionPageLimit pages and reports the cut in one message.
        const long long limit = urls::CollectionPageLimit;
        QCOMPARE(limit, 1334LL);
        QCOMPARE(outcome.pages, limit);
        QCOMPARE(frontend.messages, QStringList{u"商品列表共2147483647页，一次最多采集前1334页"_s});
        // The parameters, the category page, then one request per list page.
        const QStringList requested = server().requestedAddresses();
        QCOMPARE(requested.size(), limit + 2);
        // The last request is page 1334, so no page past the limit is asked for.
        QCOMPARE(requested.last(), base + u"&page=1334"_s);
        QCOMPARE(list.entries(), QStringList{u"网址ID:81：一"_s});
        // Product 81 is new on page 1 and a duplicate on each of the other 1333 pages.
        QCOMPARE(frontend.progress.last(), u"网址采集完成，成功采集1条记录，重复记录1333条"_s);
    }

    void fullOverflowFile_endsThePageLoop() {
        // 32 pages of 1000 new products hold 1999 entries and 30000 addresses over the limit,
        // the last product of page 32 left out.
        const int perPage = 1000;
        QStringList pages;
        for (int page = 1; page <= 40; ++page) {
            QString products;
            for (int i = 0; i < perPage; ++i) {
                // Ids start at page*1000, so page 1 gives 1000 to 1999 and page 32 gives 32000 to
                // 32999, all distinct.
                products += ProductA(QString::number(page * perPage + i), u"品"_s);
            }
            pages.append(LayoutA(products));
        }
        // 40 pages are served, more than the overflow limit lets the loop reach.
        serveCategory(pages);
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        const urls::CollectionOutcome outcome =
            urls::CollectionRun(list, frontend).run(urls::CollectionMode::Category, base, folder);
        QCOMPARE(urls::CollectionOverflowLimit, 30000);
        // Pages 1 and 2 give 2000 products: 1999 enter the list and 2999 goes to the overflow
        // file. Pages 3 to 31 add 29000 more, and page 32 adds 999.
        QCOMPARE(list.count(), 1999);
        QCOMPARE(outcome.overflow, 30000);
        // The loop stops at page 32; page 33 is never requested.
        QCOMPARE(server().requestedAddresses().last(), base + u"&page=32"_s);
        // One CRLF-ended line per overflowed address.
        QCOMPARE(testing::ReadBytes(outcome.overflowFile).count("\r\n"), 30000);
        QVERIFY(!testing::ReadBytes(outcome.overflowFile).contains("id=32999\r\n"));
        // The user is told when the overflow file has reached its limit.
        QCOMPARE(frontend.messages.last(), u"超出的商品网址已达30000条，后面的商品不再采集"_s);
        QCOMPARE(frontend.progress.last(),
                 u"网址采集完成，成功采集32000条记录，重复记录0条，超出的30000条"_s);
    }

    void isBusyWhileTheRunAddsAndNotAtItsEnd() {
        serveCategory({LayoutA(ProductA(u"61"_s, u"一"_s))});
        // Overrides the counter update to check that the collection command counts as busy at the
        // moment an entry is counted.
        class Watching : public testing::RecordingFrontend {
        public:
            bool busyWhileAdding = false;
            void setCounter(const QString& text) override {
                busyWhileAdding = isBusy(app::Command::Collection);
                RecordingFrontend::setCounter(text);
            }
        } frontend;
        urls::UrlList list;
        urls::CollectionRun(list, frontend).run(urls::CollectionMode::Category, base, folder);
        // At least one counter update came while the run was busy.
        QVERIFY(frontend.busyWhileAdding);
        // Busy changed only as one busy period, so it is cleared by the run's end.
        QCOMPARE(frontend.busyChanges,
                 testing::RecordingFrontend::BusyOnce(app::Command::Collection));
    }
};

QTEST_GUILESS_MAIN(TestCollectionPageLoop)
#include "TestCollectionPageLoop.moc"
