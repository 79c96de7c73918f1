// Collections against the sandbox market: whole shops, categories in every layout, one product,
// duplicates, and the crawl past the limit of 2000 with its overflow file.
#include "support/Files.h"
#include "support/RecordingFrontend.h"
#include "support/SandboxServer.h"
#include "urls/CollectionRun.h"
#include "urls/UrlEntry.h"
#include "urls/UrlFile.h"
#include "urls/UrlList.h"
#include "vendor/StartPage.h"
#include "web/Gbk.h"
#include "web/Network.h"
#include "web/Paths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Builds the line a run ends with when there is no overflow part.
QString Summary(int collected, int duplicates) {
    return u"网址采集完成，成功采集%1条记录，重复记录%2条"_s.arg(collected).arg(duplicates);
}

} // namespace

class TestCollectionRun : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Becomes the program folder, so the overflow file and each run's output land in it.
    QTemporaryDir m_home;
    // Started with the manifest path; the test reads the manifest from that path once the server
    // has started.
    std::unique_ptr<testing::SandboxServer> m_sandbox;
    QJsonObject m_manifest;
    // The server folder read from the start page, passed to every run.
    QString m_serverFolder;
    QHash<QString, QString> m_titles; ///< item id -> title as the list pages give it

    QString overflowPath() const {
        // The overflow file sits in the program folder under the name the collection uses.
        return web::JoinPath(m_home.path(), QString::fromUtf16(urls::CollectionOverflowFileName));
    }

    // The shop of the manifest with that many products (the special shops have distinct sizes).
    QJsonObject shopOfSize(int products) const {
        // Gives the first shop with that product count, or an empty object, which the tests check
        // for.
        for (const QJsonValue& shop : m_manifest.value(u"shops"_s).toArray()) {
            if (shop[u"productCount"_s].toInt() == products) {
                return shop.toObject();
            }
        }
        return {};
    }

    // Builds entries in the order of the ids given, each titled from the manifest, or with an
    // empty title for an id not in it.
    QStringList entriesOf(const QJsonArray& ids) const {
        QStringList entries;
        for (const QJsonValue& id : ids) {
            entries.append(urls::MakeEntry(id.toString(), m_titles.value(id.toString())));
        }
        return entries;
    }

    // Keeps the manifest's item order, which the list must match.
    QStringList itemsOfCategory(const QJsonObject& shop, const QString& categoryId) const {
        QStringList entries;
        for (const QJsonValue& item : m_manifest.value(u"items"_s).toArray()) {
            if (item[u"shopId"_s] == shop[u"shopId"_s] && item[u"categoryId"_s] == categoryId) {
                entries.append(
                    urls::MakeEntry(item[u"id"_s].toString(), item[u"titleRead"_s].toString()));
            }
        }
        return entries;
    }

    urls::CollectionOutcome collect(urls::UrlList& list, testing::RecordingFrontend& frontend,
                                    urls::CollectionMode mode, const QString& address) {
        return urls::CollectionRun(list, frontend).run(mode, address, m_serverFolder);
    }

    // Counts list module requests over the whole life of the server, so tests compare counts taken
    // before and after.
    int listRequests() const {
        return int(m_sandbox->requestedAddresses().filter(u"/module/getModuleHtml.html"_s).size());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_home.isValid());
        web::SetProgramFolder(m_home.path());
        web::SetWaitLimits({2s, 5s});
        const QString manifest = m_folder.filePath(u"manifest.json"_s);
        m_sandbox =
            std::make_unique<testing::SandboxServer>(QStringList{u"--manifest"_s, manifest});
        QVERIFY(m_sandbox->started());
        m_manifest = QJsonDocument::fromJson(testing::ReadBytes(manifest)).object();
        QVERIFY(!m_manifest.isEmpty());
        for (const QJsonValue& item : m_manifest.value(u"items"_s).toArray()) {
            m_titles.insert(item[u"id"_s].toString(), item[u"titleRead"_s].toString());
        }
        vendor::VendorParameters vendor;
        // Runs need the start page marker to get the server folder.
        QVERIFY(vendor::ReadStartPage(vendor).markerFound);
        m_serverFolder = vendor.serverFolder;
    }

    void cleanupTestCase() {
        m_sandbox.reset();
        web::SetProgramFolder(QString());
    }

    // Each test starts without an overflow file, so one left by an earlier test cannot decide a
    // check.
    void init() { QFile::remove(overflowPath()); }

    void wholeShop_data() {
        QTest::addColumn<int>("products");
        QTest::addColumn<long long>("pages");
        // Pages hold 24 products: 48 gives two pages, 49 gives three, and an empty shop has none.
        QTest::newRow("empty shop") << 0 << 0LL;
        QTest::newRow("one product") << 1 << 1LL;
        QTest::newRow("one full page") << 24 << 1LL;
        QTest::newRow("two pages, ids in a script") << 48 << 2LL;
        QTest::newRow("three pages") << 49 << 3LL;
    }
    void wholeShop() {
        QFETCH(int, products);
        QFETCH(long long, pages);
        const QJsonObject shop = shopOfSize(products);
        QVERIFY(!shop.isEmpty());
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        const int requestsBefore = listRequests();
        const urls::CollectionOutcome outcome =
            collect(list, frontend, urls::CollectionMode::Shop, shop[u"home"_s].toString());
        QCOMPARE(outcome.pages, pages);
        QCOMPARE(list.entries(), entriesOf(shop[u"items"_s].toArray()));
        // The first list page is read for the total and again in the page loop.
        QCOMPARE(listRequests() - requestsBefore, int(pages) + 1);
        QCOMPARE(frontend.progress, (QStringList{u"正在采集网址..."_s, Summary(products, 0)}));
        // One counter update per added product.
        QCOMPARE(frontend.counters.size(), products);
        QVERIFY(frontend.messages.isEmpty());
        // Under the limit, no overflow file is written.
        QVERIFY(!QFile::exists(overflowPath()));
    }

    void category_data() {
        QTest::addColumn<int>("shopProducts");
        QTest::addColumn<int>("category");
        // The number is the index of the category in the shop's manifest entry; index 3 serves
        // layouts A, B and C on successive pages.
        QTest::newRow("layout A") << 49 << 0;
        QTest::newRow("layout B") << 49 << 1;
        QTest::newRow("layout C") << 49 << 2;
        QTest::newRow("layouts A, B, C page by page") << 49 << 3;
        QTest::newRow("51 pages, layouts A, B, C page by page") << 2010 << 3;
    }
    void category() {
        QFETCH(int, shopProducts);
        QFETCH(int, category);
        const QJsonObject shop = shopOfSize(shopProducts);
        const QJsonObject page = shop[u"categories"_s][category].toObject();
        QVERIFY(!page.isEmpty());
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        const urls::CollectionOutcome outcome =
            collect(list, frontend, urls::CollectionMode::Category, page[u"address"_s].toString());
        QCOMPARE(outcome.pages, page[u"pages"_s].toInteger());
        const QStringList expected = itemsOfCategory(shop, page[u"id"_s].toString());
        // Checks that the manifest agrees with itself before comparing it with the run.
        QCOMPARE(expected.size(), page[u"productCount"_s].toInt());
        QCOMPARE(list.entries(), expected);
        QCOMPARE(frontend.progress.last(), Summary(int(expected.size()), 0));
    }

    void duplicates_areCountedAndNotAddedAgain() {
        const QJsonObject shop = shopOfSize(48);
        const QJsonArray ids = shop[u"items"_s].toArray();
        urls::UrlList list;
        // An unrelated entry first, then five of the shop's ids with empty titles.
        list.append(urls::MakeEntry(u"999"_s, u"别的商品"_s));
        for (int i = 10; i < 15; ++i) {
            list.append(urls::MakeEntry(ids[i].toString(), QString()));
        }
        testing::RecordingFrontend frontend;
        const urls::CollectionOutcome outcome =
            collect(list, frontend, urls::CollectionMode::Shop, shop[u"home"_s].toString());
        // Of the 48 products, 5 are already listed, so 43 are added and the list grows from 6 to
        // 49.
        QCOMPARE(outcome.added, 43);
        QCOMPARE(outcome.duplicates, 5);
        QCOMPARE(list.count(), 49);
        QCOMPARE(frontend.counters.first(), u"宝贝数:1"_s);
        // Counters run from 1 to 43, counting only this run's additions.
        QCOMPARE(frontend.counters.last(), u"宝贝数:43"_s);
        QCOMPARE(frontend.progress.last(), Summary(49, 5));

        // A second crawl of the same shop finds nothing new.
        testing::RecordingFrontend again;
        // All 48 products are now listed, so each one is a duplicate and nothing is added.
        QCOMPARE(
            collect(list, again, urls::CollectionMode::Shop, shop[u"home"_s].toString()).duplicates,
            48);
        QCOMPARE(list.count(), 49);
    }

    void overLimit_addsUpTo1999AndWritesTheRestToTheOverflowFile() {
        const QJsonObject shop = shopOfSize(2010);
        const QJsonArray ids = shop[u"items"_s].toArray();
        // The exact content comparison below shows the stale file is replaced, not appended to.
        QVERIFY(testing::WriteBytes(overflowPath(), "stale\r\n"));
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        const urls::CollectionOutcome outcome =
            collect(list, frontend, urls::CollectionMode::Shop, shop[u"home"_s].toString());
        // 2010 products at 24 per page give 84 pages.
        QCOMPARE(outcome.pages, 84LL);
        // Only the first 1999 products enter the list.
        QCOMPARE(list.count(), 1999);
        QJsonArray added;
        for (qsizetype i = 0; i < 1999; ++i) {
            added.append(ids[i]);
        }
        QCOMPARE(list.entries(), entriesOf(added));
        QCOMPARE(
            frontend.messages,
            QStringList{u"为了保证数据下载的完整性，一次下载2000件商品以内，其他的网址记录在‘超出"
                        u"的网址.txt’，以后用导入网址的方式，再下载"_s});
        QStringList overflowLines;
        // The 11 products after the first 1999 go, in order, to the file as URL file lines.
        for (qsizetype i = 1999; i < ids.size(); ++i) {
            overflowLines.append(urls::UrlFileLine(ids[i].toString()));
        }
        QCOMPARE(overflowLines.size(), 11);
        QCOMPARE(testing::ReadBytes(overflowPath()), urls::UrlFileBytes(overflowLines));
        QCOMPARE(outcome.overflowFile, overflowPath());
        QCOMPARE(outcome.overflow, 11);
        QCOMPARE(frontend.counters.last(), u"宝贝数:1999"_s);
        QCOMPARE(frontend.progress.at(frontend.progress.size() - 2),
                 u"共需采集商品列表84页，正在采集第84页，超出的商品网址11条"_s);
        QCOMPARE(frontend.progress.last(),
                 u"网址采集完成，成功采集2011条记录，重复记录0条，超出的11条"_s);
    }

    void underLimit_leavesAnExistingOverflowFileAlone() {
        QVERIFY(testing::WriteBytes(overflowPath(), "http://item.taobao.com/item.htm?id=1\r\n"));
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        collect(list, frontend, urls::CollectionMode::Shop, shopOfSize(49)[u"home"_s].toString());
        QCOMPARE(testing::ReadBytes(overflowPath()),
                 QByteArray("http://item.taobao.com/item.htm?id=1\r\n"));
    }

    void overflowFileThatCannotBeWritten_isReported() {
        // A folder in the file's place cannot be opened as a file, whoever runs the test.
        QVERIFY(QDir(m_home.path()).mkdir(QString::fromUtf16(urls::CollectionOverflowFileName)));
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        const urls::CollectionOutcome outcome = collect(list, frontend, urls::CollectionMode::Shop,
                                                        shopOfSize(2010)[u"home"_s].toString());
        // Removing the folder afterwards also shows it stayed a folder.
        QVERIFY(QDir(m_home.path()).rmdir(QString::fromUtf16(urls::CollectionOverflowFileName)));
        QVERIFY(outcome.overflowFailed);
        // Two messages: the limit notice and the write failure.
        QCOMPARE(frontend.messages.size(), 2);
        QCOMPARE(frontend.messages.last(),
                 u"无法写入"_s + overflowPath() + u"，超出的网址没有保存"_s);
        // The failure does not stop the run: the list still gets 1999 entries, and the summary
        // still counts the overflow.
        QCOMPARE(list.count(), 1999);
        QCOMPARE(frontend.progress.last(),
                 u"网址采集完成，成功采集2011条记录，重复记录0条，超出的11条"_s);
    }

    void oneProduct_data() {
        QTest::addColumn<bool>("alreadyListed");
        QTest::newRow("new") << false;
        QTest::newRow("already in the list") << true;
    }
    void oneProduct() {
        QFETCH(bool, alreadyListed);
        // The fourth product of the 24-product shop.
        const QString id = shopOfSize(24)[u"items"_s][3].toString();
        urls::UrlList list;
        // One entry is listed before the run.
        list.append(urls::MakeEntry(u"5"_s, u"五"_s));
        if (alreadyListed) {
            list.append(urls::MakeEntry(id, u"旧名"_s));
        }
        testing::RecordingFrontend frontend;
        const urls::CollectionOutcome outcome = collect(list, frontend, urls::CollectionMode::Item,
                                                        u"http://item.jd.com/"_s + id + u".html"_s);
        // An already listed product keeps its old title and is neither replaced nor moved.
        QCOMPARE(list.entries().last(),
                 urls::MakeEntry(id, alreadyListed ? u"旧名"_s : m_titles.value(id)));
        QCOMPARE(outcome.duplicates, alreadyListed ? 1 : 0);
        // In item mode the counter shows 2, the list's size after the add, unlike the list crawls,
        // whose counters start at 1. A duplicate gives no counter update.
        QCOMPARE(frontend.counters, alreadyListed ? QStringList() : QStringList{u"宝贝数:2"_s});
        // The collected count is the list's size, 2, in both cases.
        QCOMPARE(frontend.progress.last(), Summary(2, alreadyListed ? 1 : 0));
    }
};

QTEST_GUILESS_MAIN(TestCollectionRun)
#include "TestCollectionRun.moc"
