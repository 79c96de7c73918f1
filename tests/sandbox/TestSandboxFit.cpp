// The sandbox's vendor pages fit its own JD and marketplace pages: the program's readers, given
// the vendor's markers, take from the sandbox exactly the values its manifest promises.

#include "copyrun/ProductAssembly.h"
#include "copyrun/RunPictures.h"
#include "item/ItemPageReader.h"
#include "shop/OwnShopCategories.h"
#include "shop/OwnShopLocation.h"
#include "support/SandboxServer.h"
#include "urls/CollectionPages.h"
#include "urls/ListPageLayouts.h"
#include "vendor/CollectionParameters.h"
#include "vendor/ParameterPage.h"
#include "vendor/ParameterSlots.h"
#include "vendor/StartPage.h"
#include "vendor/VendorServer.h"
#include "web/Network.h"
#include "web/PageFetcher.h"
#include "web/TextMarkers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Turns a JSON array into the list of its entries' strings. A value that is not an array gives an
// empty list, and an entry that is not a string becomes an empty string, because QJsonValue's
// toArray and toString fall back to empty values.
QStringList strings(const QJsonValue& value) {
    QStringList list;
    for (const QJsonValue& entry : value.toArray()) {
        list.append(entry.toString());
    }
    return list;
}

// Whether the reader gets the item's own page: directly, after a redirect or in UTF-8.
bool PageReadable(const QJsonObject& item) {
    // A missing pageFault key reads as an empty string, so an item without a fault counts as
    // readable. Any fault other than the two named ones makes the item unreadable, and the data
    // functions that call this leave such items out.
    const QString fault = item[u"pageFault"_s].toString();
    return fault.isEmpty() || fault == u"redirected"_s || fault == u"utf-8"_s;
}

// The property pictures and aliases as the reader must list them for the item (plain form).
QString PropertyList(const QJsonObject& item) {
    // Pictures and aliases are collected separately, so all pictures come before all aliases, with
    // each entry closed by ';'. For example, {picture "a.jpg", key "1:2", name "red"} followed by
    // {picture "", key "1:3", name ""} gives "a.jpg;***1:2:red;". A property with only a name adds
    // an alias but no picture.
    QString pictures;
    QString aliases;
    for (const QJsonValue& property : item[u"properties"_s].toArray()) {
        if (!property[u"picture"_s].toString().isEmpty()) {
            pictures += property[u"picture"_s].toString() + u';';
        }
        if (!property[u"name"_s].toString().isEmpty()) {
            aliases += property[u"key"_s].toString() + u':' + property[u"name"_s].toString() + u';';
        }
    }
    return pictures + u"***"_s + aliases;
}

// Every product that a list page reader hands over, in order.
class CollectingSink : public urls::ListPageSink {
public:
    // It never reports itself full, so the sink sets no limit of its own on how many products it
    // takes. The overflow notice is ignored.
    bool isFull() const override { return false; }
    void overflow(const QString&) override {}
    // Ids and names are appended together, so names[i] is always the title that came with ids[i].
    // The tests compare titles by relying on that pairing.
    void found(const QString& id, const QString& name) override {
        ids.append(id);
        names.append(name);
    }
    QStringList ids;
    QStringList names;
};

} // namespace

// One sandbox server serves every test function, and its manifest is read once. Each test checks a
// reader's output against the manifest's values for the same vendor page, item, shop or category.
class TestSandboxFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The order matters here. The server must have started before the manifest it wrote can be
    // read, and m_vendor must be filled before any later test uses its server folder or slots.
    void initTestCase() {
        QVERIFY(m_server.started());
        // The two wait limits are set before the first fetch below, since every later fetch uses
        // one of them.
        web::SetWaitLimits({std::chrono::milliseconds(2000), std::chrono::milliseconds(4000)});
        QFile file(m_folder.filePath(u"manifest.json"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A missing or malformed manifest yields an empty object from fromJson().object(). Later
        // lookups then see empty values instead of failing here.
        m_manifest = QJsonDocument::fromJson(file.readAll()).object();
        // Items are indexed by id. If an id repeats, QHash::insert keeps the last entry.
        for (const QJsonValue& item : m_manifest.value(u"items"_s).toArray()) {
            m_items.insert(item[u"id"_s].toString(), item.toObject());
        }
        // ReadStartPage fills m_vendor. If its marker is not found, QVERIFY stops the whole test
        // case, because nothing after it could work without those parameters.
        const vendor::StartPageOutcome outcome = vendor::ReadStartPage(m_vendor);
        QVERIFY(outcome.markerFound);
    }

    void startPage() {
        QCOMPARE(m_vendor.serverFolder, m_manifest[u"serverFolder"_s].toString());
        // Slot 7 must hold exactly the sample item address the manifest records. Slots 0, 3 and 5
        // must hold the fixed literals compared below.
        QCOMPARE(m_vendor.slots[7], m_manifest[u"sampleItemAddress"_s].toString());
        QCOMPARE(m_vendor.slots[0], u"http://gw.api.taobao.com/router/rest"_s);
        QCOMPARE(m_vendor.slots[3], u"md5"_s);
        QCOMPARE(m_vendor.slots[5], u"xml"_s);
    }

    // Each row names a vendor page, a marker its text must contain, how many slots to parse into,
    // and exactly which slot indices the page must fill.
    void vendorPagesParse_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<int>("slotCount");
        QTest::addColumn<QList<int>>("filled");
        // The manifest is already loaded here, because initTestCase runs before each test
        // function's data function.
        const QString folder = m_manifest[u"serverFolder"_s].toString();
        QTest::newRow("start page") << vendor::path::StartPage() << u"skellan"_s << 66
                                    << QList<int>{0,  1,  3,  4,  5,  7,  29, 30, 31, 32, 33,
                                                  36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 48};
        QTest::newRow("item page markers")
            << vendor::path::ItemPageMarkers() << u"找商品内容"_s << 100
            << QList<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                          14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                          28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 46, 47,
                          48, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66};
        QTest::newRow("collection parameters")
            << vendor::path::CollectionParameters(folder) << u"找网址参数"_s << 91
            << QList<int>{4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                          20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 49, 50, 55, 56,
                          57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71};
        QTest::newRow("own-shop markers")
            << vendor::path::ShopPageMarkers(folder) << u"c_f_mydp"_s << 100
            << QList<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    }

    void vendorPagesParse() {
        QFETCH(QString, page);
        QFETCH(QString, marker);
        QFETCH(int, slotCount);
        QFETCH(QList<int>, filled);
        const QString text =
            web::FetchPage(vendor::VendorAddress(vendor::CurrentVendorHosts().primary, page),
                           web::WaitMode::Short);
        QVERIFY2(text.contains(marker), qPrintable(page));
        // All slotCount slots start as empty strings, so ParseParameterPage's writes are the only
        // source of non-empty slots.
        QStringList slots(slotCount);
        vendor::ParseParameterPage(text, slots);
        for (int index : filled) {
            QVERIFY2(!slots[index].isEmpty(), qPrintable(QString::number(index)));
        }
        // Nothing but the listed slots is written, so no pair was read where it was not meant.
        QCOMPARE(slotCount - slots.count(QString()), filled.size());
    }

    void runParameters() {
        const QString folder = m_vendor.serverFolder;
        // Both vendor pages must answer with these exact bodies. itemFields passes the same two
        // literals to DescriptionPictureAddresses, so this ties that test to the vendor's values.
        QCOMPARE(
            web::FetchPage(vendor::VendorAddress(vendor::CurrentVendorHosts().primary,
                                                 vendor::path::DescriptionPictureMarker(folder)),
                           web::WaitMode::Short),
            u"<img"_s);
        QCOMPARE(web::FetchPage(vendor::VendorAddress(vendor::CurrentVendorHosts().primary,
                                                      vendor::path::PictureHostMark(folder)),
                                web::WaitMode::Short),
                 u"taobaocdn.com"_s);
    }

    // For each shop, rows are made for the first item, for every item of a shop whose note
    // contains "special case", and for every item with a page fault. Items the reader cannot get,
    // or that carry a failureReason, are dropped.
    void itemFields_data() {
        QTest::addColumn<QString>("id");
        const QJsonArray shops = m_manifest[u"shops"_s].toArray();
        for (const QJsonValue& shop : shops) {
            const QStringList ids = strings(shop[u"items"_s]);
            const bool showcase = shop[u"note"_s].toString().contains(u"special case"_s);
            for (const QString& id : ids) {
                const QJsonObject item = m_items.value(id);
                // Any non-empty pageFault counts here, but after PageReadable only the
                // "redirected" and "utf-8" faults remain in the rows.
                const bool faulty = !item[u"pageFault"_s].toString().isEmpty();
                if ((showcase || faulty || id == ids.first()) && PageReadable(item) &&
                    item[u"failureReason"_s].toString().isEmpty()) {
                    QTest::newRow(qPrintable(id + u' ' + item[u"note"_s].toString())) << id;
                }
            }
        }
    }

    void itemFields() {
        QFETCH(QString, id);
        const QJsonObject item = m_items.value(id);
        const QString page = copyrun::FetchItemPage(id);
        // The fetched page must hold the 京东 marker before any field is read. A wrong page then
        // fails here instead of as a string of field mismatches.
        QVERIFY(page.contains(u"京东"_s));
        QCOMPARE(item::ReadItemField(page, u"title"_s), item[u"titleRead"_s].toString());
        // ReadItemField gets the id, not the page, for spjg and spdz, while title, cid and the
        // pictures are read from the fetched page.
        QCOMPARE(item::ReadItemField(id, u"spjg"_s), item[u"price"_s].toString());
        QCOMPARE(item::ReadItemField(id, u"spdz"_s), item[u"locationText"_s].toString());
        QCOMPARE(item::ReadItemField(page, u"cid"_s), item[u"cid"_s].toString());

        const QStringList main = strings(item[u"mainPictures"_s]);
        // sppic0 is each main picture followed by ';'. For example, ["a","b"] expects "a;b;", and
        // an empty list expects just ";".
        QCOMPARE(item::ReadItemField(page, u"sppic0"_s), main.join(u';') + u';');
        // Only food items are checked for spdate, which joins the start and end dates with '#'.
        if (item[u"food"_s].toBool()) {
            QCOMPARE(item::ReadItemField(page, u"spdate"_s),
                     item[u"productDateStart"_s].toString() + u'#' +
                         item[u"productDateEnd"_s].toString());
        }

        // The description address comes from the page and the vendor slots, is fetched with the
        // long wait, and is then cut using the slots. The picture addresses in it must equal the
        // manifest's addresses joined by tabs, in order.
        const QString description = copyrun::CutDescription(
            web::FetchPage(copyrun::DescriptionAddress(page, m_vendor.slots), web::WaitMode::Long),
            m_vendor.slots);
        QStringList expected;
        for (const QJsonValue& picture : item[u"descriptionPictures"_s].toArray()) {
            expected.append(picture[u"address"_s].toString());
        }
        QCOMPARE(copyrun::DescriptionPictureAddresses(description, u"<img"_s, u"taobaocdn.com"_s,
                                                      m_vendor.slots),
                 expected.join(u'\t'));
    }

    // JD's item pages write their colour blocks without the marketplace key; the sandbox serves
    // that form and, for other items, one with the key in a data-pv attribute.
    void colourBlockFormsServed() {
        // Only items that have properties contribute a form. The set must be exactly these two, so
        // the sandbox must serve both forms and no third one.
        QSet<QString> forms;
        for (const QJsonObject& item : std::as_const(m_items)) {
            if (!item[u"properties"_s].toArray().isEmpty()) {
                forms.insert(item[u"colourBlockForm"_s].toString());
            }
        }
        QCOMPARE(forms, (QSet<QString>{u"jd"_s, u"data-pv"_s}));
    }

    // One row is made for each readable item in every shop, whether or not it has colours. The row
    // name shows the colour-block form, or "no colours" when the form is empty.
    void propertyPictures_data() {
        QTest::addColumn<QString>("id");
        for (const QJsonValue& shop : m_manifest[u"shops"_s].toArray()) {
            for (const QString& id : strings(shop[u"items"_s])) {
                const QJsonObject item = m_items.value(id);
                if (PageReadable(item)) {
                    const QString form = item[u"colourBlockForm"_s].toString();
                    QTest::newRow(qPrintable(id + u' ' + (form.isEmpty() ? u"no colours"_s : form)))
                        << id;
                }
            }
        }
    }

    void propertyPictures() {
        QFETCH(QString, id);
        const QJsonObject item = m_items.value(id);
        // sxpic0 is read from the freshly fetched item page and compared with the plain form that
        // PropertyList builds from the manifest.
        const QString list = item::ReadItemField(copyrun::FetchItemPage(id), u"sxpic0"_s);
        if (item[u"properties"_s].toArray().isEmpty()) {
            QVERIFY(list.isEmpty()); // no colour region at all
        } else {
            QCOMPARE(list, PropertyList(item));
        }
    }

    // One row per shop, named after the shop. Two shops with the same name would give duplicate
    // row names.
    void shopLists_data() {
        QTest::addColumn<QJsonObject>("shop");
        for (const QJsonValue& shop : m_manifest[u"shops"_s].toArray()) {
            QTest::newRow(qPrintable(shop[u"name"_s].toString())) << shop.toObject();
        }
    }

    void shopLists() {
        QFETCH(QJsonObject, shop);
        // The steps follow one another. Collection parameters come from the vendor, the shop ids
        // are read from the UTF-8 home page, those fill the list template, and page 1 of the list
        // gives the page count.
        const QStringList parameters = vendor::FetchCollectionParameters(m_vendor.serverFolder);
        const web::Utf8Page home =
            web::FetchPageUtf8(shop[u"home"_s].toString(), web::WaitMode::Long);
        const QString listTemplate =
            urls::FillShopListTemplate(parameters, urls::ReadShopIds(home.text, parameters));
        const web::Utf8Page first =
            web::FetchPageUtf8(urls::ShopListPageAddress(listTemplate, 1), web::WaitMode::Long);
        const long long pages = urls::ShopListPageCount(first.text, parameters);
        // The page count must match listPages. With zero pages the loop reads nothing, so the
        // shop's items would then have to be empty.
        QCOMPARE(pages, shop[u"listPages"_s].toInteger());
        CollectingSink sink;
        // Page 1 is fetched again inside the loop, so every page, the first included, goes through
        // the same reader into one sink.
        for (long long page = 1; page <= pages; ++page) {
            const web::Utf8Page list = web::FetchPageUtf8(
                urls::ShopListPageAddress(listTemplate, page), web::WaitMode::Long);
            urls::ReadListPage(list.text, urls::ShopListMarkers(parameters), sink);
        }
        // The order counts: the ids must match the shop's items in manifest order, and each name
        // must be that item's titleRead.
        QCOMPARE(sink.ids, strings(shop[u"items"_s]));
        for (int i = 0; i < sink.ids.size(); ++i) {
            QCOMPARE(sink.names[i], m_items.value(sink.ids[i])[u"titleRead"_s].toString());
        }
    }

    // One row is made per category of each shop. The expected ids are the shop's items whose
    // categoryId equals the category's id, kept in shop order. QJsonValue equality also compares
    // types, so the string "5" does not match the number 5.
    void categoryLists_data() {
        QTest::addColumn<QJsonObject>("category");
        QTest::addColumn<QStringList>("ids");
        for (const QJsonValue& shop : m_manifest[u"shops"_s].toArray()) {
            for (const QJsonValue& category : shop[u"categories"_s].toArray()) {
                QStringList ids;
                for (const QString& id : strings(shop[u"items"_s])) {
                    if (m_items.value(id)[u"categoryId"_s] == category[u"id"_s]) {
                        ids.append(id);
                    }
                }
                QTest::newRow(qPrintable(category[u"address"_s].toString()))
                    << category.toObject() << ids;
            }
        }
    }

    void categoryLists() {
        QFETCH(QJsonObject, category);
        QFETCH(QStringList, ids);
        const QStringList parameters = vendor::FetchCollectionParameters(m_vendor.serverFolder);
        // A user may paste the address of a later page; the collection starts from page 1.
        const QString base =
            urls::CategoryBaseAddress(category[u"address"_s].toString() + u"&page=2"_s);
        // CategoryBaseAddress must strip the added "&page=2" and give back exactly the category
        // address from the manifest.
        QCOMPARE(base, category[u"address"_s].toString());
        const long long pages =
            urls::CategoryPageCount(web::FetchPageUtf8(base, web::WaitMode::Long).text, parameters);
        QCOMPARE(pages, category[u"pages"_s].toInteger());
        CollectingSink sink;
        QSet<int> layoutsSeen;
        for (long long page = 1; page <= pages; ++page) {
            const QString text =
                web::FetchPageUtf8(urls::CategoryListPageAddress(base, parameters, page),
                                   web::WaitMode::Long)
                    .text;
            // The loop tries layouts 0 and 1 and stops at 2 without testing it. Layout 2 is
            // therefore the fallback whenever the first two regions are blank, and the list needs
            // at least three layouts.
            const QList<urls::CategoryLayout> layouts = urls::CategoryLayouts(parameters);
            int chosen = 0;
            while (chosen < 2 && web::IsBlank(web::TextBetween(text, layouts[chosen].regionStart,
                                                               layouts[chosen].regionEnd))) {
                ++chosen;
            }
            // This records which layout each page was read with, for the layout checks below.
            layoutsSeen.insert(chosen);
            urls::ReadListPage(
                web::TextBetween(text, layouts[chosen].regionStart, layouts[chosen].regionEnd),
                layouts[chosen].markers, sink);
        }
        QCOMPARE(sink.ids, ids);
        for (int i = 0; i < sink.ids.size(); ++i) {
            QCOMPARE(sink.names[i], m_items.value(sink.ids[i])[u"titleRead"_s].toString());
        }
        const QString layout = category[u"layout"_s].toString();
        // For "mixed", the pages must use different layouts until all three are in use: 1 page
        // gives 1 layout, 2 pages give 2, and 5 pages give 3. Otherwise the layout letter maps to
        // an index, so "B" gives 1. With zero pages no layout is seen and nothing is checked.
        if (layout == u"mixed"_s) {
            QCOMPARE(layoutsSeen.size(), qMin<qsizetype>(pages, 3));
        } else if (pages > 0) {
            QCOMPARE(layoutsSeen, QSet<int>{layout.at(0).unicode() - u'A'});
        }
    }

    void ownShops_data() {
        QTest::addColumn<QJsonObject>("shop");
        // One row per own shop, named by its home address.
        for (const QJsonValue& shop : m_manifest[u"ownShops"_s].toArray()) {
            QTest::newRow(qPrintable(shop[u"home"_s].toString())) << shop.toObject();
        }
    }

    void ownShops() {
        QFETCH(QJsonObject, shop);
        // 100 slots are parsed from the own-shop marker page. markers[0] is used as a path placed
        // after the shop's host.
        QStringList markers(100);
        vendor::ParseParameterPage(
            web::FetchPage(
                vendor::VendorAddress(vendor::CurrentVendorHosts().primary,
                                      vendor::path::ShopPageMarkers(m_vendor.serverFolder)),
                web::WaitMode::Long),
            markers);
        const QString host = QUrl(shop[u"home"_s].toString()).host();
        const QString page = web::FetchPage(u"http://"_s + host + markers[0], web::WaitMode::Short);
        QStringList lines;
        QStringList ids;
        // The categories are compared as two ordered lists, lines and ids, against the manifest's
        // categories in the same order.
        for (const shop::OwnShopCategory& category : shop::ReadShopCategories(page, markers)) {
            lines.append(category.line);
            ids.append(category.id);
        }
        QStringList expectedLines;
        QStringList expectedIds;
        for (const QJsonValue& category : shop[u"categories"_s].toArray()) {
            expectedLines.append(category[u"line"_s].toString());
            expectedIds.append(category[u"id"_s].toString());
        }
        QCOMPARE(lines, expectedLines);
        QCOMPARE(ids, expectedIds);

        // The body fetched from the shop's item link is taken as the item id itself, which must be
        // the manifest's itemId.
        const QString itemId =
            web::FetchPage(shop::ReadShopItemLink(page, markers), web::WaitMode::Long);
        QCOMPARE(itemId, shop[u"itemId"_s].toString());
        // The location text, read by id through spdz, must split into "state/city" as the manifest
        // gives it.
        QCOMPARE(shop::SplitShopLocation(item::ReadItemField(itemId, u"spdz"_s)),
                 shop[u"locationState"_s].toString() + u'/' + shop[u"locationCity"_s].toString());
    }

private:
    // m_folder is declared before m_server, so it exists when the server's arguments use its path.
    // Members are initialized in declaration order.
    QTemporaryDir m_folder;
    // The sandbox writes its manifest into the temporary folder, and initTestCase reads it from
    // there.
    testing::SandboxServer m_server{{u"--manifest"_s, m_folder.filePath(u"manifest.json"_s),
                                     u"--shops"_s, u"1"_s, u"--shop-size"_s, u"36"_s,
                                     u"--big-shop-size"_s, u"30"_s}};
    QJsonObject m_manifest;
    QHash<QString, QJsonObject> m_items;
    // ReadStartPage fills this in initTestCase. After that, the tests only read it.
    vendor::VendorParameters m_vendor;
};

QTEST_GUILESS_MAIN(TestSandboxFit)
#include "TestSandboxFit.moc"
