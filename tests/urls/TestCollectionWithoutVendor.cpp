// Collections when the vendor server does not answer: no parameters, so the crawls find nothing,
// while one product is still added.
#include "support/RecordingFrontend.h"
#include "support/SandboxServer.h"
#include "urls/CollectionRun.h"
#include "urls/UrlEntry.h"
#include "urls/UrlList.h"
#include "web/Network.h"
#include "web/Paths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Registering CollectionMode as a metatype lets QTest::addColumn and QFETCH carry it as a data
// column.
Q_DECLARE_METATYPE(urls::CollectionMode)

class TestCollectionWithoutVendor : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // The sandbox lives for the whole test case and is destroyed in cleanupTestCase, before the
    // program folder is cleared.
    std::unique_ptr<testing::SandboxServer> m_sandbox;
    // The manifest the sandbox writes into the temporary folder, read once in initTestCase after
    // the sandbox has started.
    QJsonObject m_manifest;

    // Linear search over the manifest's "shops" array; returns an empty object when no shop has 49
    // products.
    QJsonObject shop() const {
        // The shop of 49 products: three list pages and every category layout.
        for (const QJsonValue& shop : m_manifest.value(u"shops"_s).toArray()) {
            // Only the first shop with exactly 49 products is taken, even if more than one
            // matches.
            if (shop[u"productCount"_s].toInt() == 49) {
                return shop.toObject();
            }
        }
        // An empty object here makes the QVERIFY at the end of initTestCase fail, so the data rows
        // never index into a missing shop.
        return {};
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        // Set before the sandbox starts, so every file the runs write lands in the temporary
        // folder.
        web::SetProgramFolder(m_folder.path());
        web::SetWaitLimits({2s, 5s});
        const QString manifest = m_folder.filePath(u"manifest.json"_s);
        // The manifest path handed to the sandbox is the same file read below.
        m_sandbox = std::make_unique<testing::SandboxServer>(
            QStringList{u"--no-vendor"_s, u"--manifest"_s, manifest});
        QVERIFY(m_sandbox->started());
        QFile file(manifest);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // If the file is not a JSON object, fromJson gives a null document and object() an empty
        // one, so shop() returns {} and the check below fails.
        m_manifest = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(!shop().isEmpty());
    }

    void cleanupTestCase() {
        m_sandbox.reset();
        web::SetProgramFolder(QString());
    }

    void crawlingModes_addNothingAndEndWithTheSummary_data() {
        QTest::addColumn<urls::CollectionMode>("mode");
        QTest::addColumn<QString>("address");
        // Shop mode starts at the shop's home address; the category row uses the first category's
        // address.
        QTest::newRow("shop") << urls::CollectionMode::Shop << shop()[u"home"_s].toString();
        QTest::newRow("category") << urls::CollectionMode::Category
                                  << shop()[u"categories"_s][0][u"address"_s].toString();
    }
    void crawlingModes_addNothingAndEndWithTheSummary() {
        QFETCH(urls::CollectionMode, mode);
        QFETCH(QString, address);
        urls::UrlList list;
        // Two entries are already listed, so the summary's count of 2 with nothing collected shows
        // that it counts the whole list.
        list.append(u"网址ID:1：一"_s);
        list.append(u"网址ID:2：二"_s);
        testing::RecordingFrontend frontend;
        // The real server folder, so that only the unreachable server keeps the parameters away.
        const urls::CollectionOutcome outcome =
            urls::CollectionRun(list, frontend)
                .run(mode, address, m_manifest[u"serverFolder"_s].toString());
        // Nothing is added or removed, no page is crawled, and the progress holds only the start
        // line and the summary.
        QCOMPARE(list.count(), 2);
        QCOMPARE(outcome.pages, 0LL);
        QCOMPARE(frontend.progress, (QStringList{u"正在采集网址..."_s,
                                                 u"网址采集完成，成功采集2条记录，重复记录0条"_s}));
        // A CSV path is still produced when the crawl finds nothing.
        QVERIFY(!outcome.csvPath.isEmpty());
        QCOMPARE(frontend.busyChanges,
                 testing::RecordingFrontend::BusyOnce(app::Command::Collection));
    }

    void oneProduct_isStillAdded() {
        // The first item id listed for the shop, used to build a JD item address.
        const QString id = shop()[u"items"_s][0].toString();
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        urls::CollectionRun(list, frontend)
            .run(urls::CollectionMode::Item, u"http://item.jd.com/"_s + id + u".html"_s,
                 m_manifest[u"serverFolder"_s].toString());
        // Without the item page markers the title cannot be found; the entry is there all the
        // same.
        QCOMPARE(list.entries(), QStringList{urls::MakeEntry(id, QString())});
        // Exactly one counter update, for the single added entry.
        QCOMPARE(frontend.counters, QStringList{u"宝贝数:1"_s});
        QCOMPARE(frontend.progress.last(), u"网址采集完成，成功采集1条记录，重复记录0条"_s);
    }
};

QTEST_GUILESS_MAIN(TestCollectionWithoutVendor)
#include "TestCollectionWithoutVendor.moc"
