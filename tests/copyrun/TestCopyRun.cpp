// The copy run against the sandbox market: both upload files, the pictures beside them, the
// failure list, the progress texts and the end of a run.
#include "copyrun/CopyRun.h"
#include "copyrun/PaipaiCsv.h"
#include "copyrun/TitleAdjustments.h"
#include "images/PictureFileName.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/HoldingProxy.h"
#include "support/RecordingFrontend.h"
#include "support/SandboxServer.h"
#include "support/UploadFileText.h"
#include "urls/JdItemId.h"
#include "urls/UrlEntry.h"
#include "vendor/StartPage.h"
#include "web/Gbk.h"
#include "web/Md5.h"
#include "web/Network.h"
#include "web/PageFetcher.h"
#include "web/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Shop names as the sandbox manifest lists them. shopItems matches them whole, and the tests pick
// items inside these shops by their note or failureReason fields.
const QString specialShop = u"样品展示店"_s;
const QString faultShop = u"故障测试店"_s;
const QString ordinaryShop = u"京品专营店1"_s;

// Splits a Taobao upload file into lines. A run writes three header lines and then one row per
// copied product, hence the tests' 3 + copied. The file must end in a line feed, or removeLast
// drops a real line.
QStringList TaobaoLines(const QString& csvPath) {
    QStringList lines = UploadText(csvPath).split(u'\n');
    lines.removeLast(); // after the last line feed
    return lines;
}

// Pictures are known by the lower-case hex MD5 of their address, both in the picture column and as
// the stored .tbi file names.
QString LowerDigest(const QString& text) {
    return web::Md5Hex(text).toLower();
}

// The line the failure and remaining lists hold for a product, in this form whatever shop it came
// from. The lists compare as GBK text with CRLF after each line.
QString FailureLine(const QString& id) {
    return u"http://item.taobao.com/item.htm?id="_s + id;
}

// The folder name a run gives one product's description pictures, built from its title and id.
// Paipai description files are named from it as well.
QString TitleFolder(const QJsonObject& item) {
    return copyrun::TitleFolderName(item[u"title"_s].toString(), item[u"id"_s].toString());
}

// Returns the first item, in shop order, whose note starts with notePrefix, or an empty object
// that callers test with isEmpty. A short prefix takes whichever matching item comes first.
QJsonObject ItemWithNote(const QList<QJsonObject>& items, const QString& notePrefix) {
    for (const QJsonObject& item : items) {
        if (item[u"note"_s].toString().startsWith(notePrefix)) {
            return item;
        }
    }
    return {};
}

// The picture column a correct copy writes: main pictures with their positions, then the
// property pictures with their keys.
QString PictureColumn(const QJsonObject& item) {
    QString column;
    int position = 0;
    for (const QJsonValue picture : item[u"mainPictures"_s].toArray()) {
        // Main pictures are numbered from 0 in list order, so two of them give
        // "<md5>:1:0:|;<md5>:1:1:|;". Every main picture is listed, including addresses the run
        // does not fetch.
        column +=
            LowerDigest(picture.toString()) + u":1:"_s + QString::number(position++) + u":|;"_s;
    }
    for (const QJsonValue property : item[u"properties"_s].toArray()) {
        const QString picture = property[u"picture"_s].toString();
        // Properties without a picture are left out. Those with one all take position 0 and end
        // with the property's key, as in "<md5>:2:0:<key>|;".
        if (!picture.isEmpty()) {
            column += LowerDigest(picture) + u":2:0:"_s + property[u"key"_s].toString() + u"|;"_s;
        }
    }
    return column;
}

// Lists the same pictures in the same order as PictureColumn, duplicates kept, so its size is the
// number of list pictures the progress texts count.
QStringList ListPictureAddresses(const QJsonObject& item) {
    QStringList addresses;
    for (const QJsonValue picture : item[u"mainPictures"_s].toArray()) {
        addresses.append(picture.toString());
    }
    for (const QJsonValue property : item[u"properties"_s].toArray()) {
        if (!property[u"picture"_s].toString().isEmpty()) {
            addresses.append(property[u"picture"_s].toString());
        }
    }
    return addresses;
}

// Every file below folder by its path relative to folder, with its bytes.
QMap<QString, QByteArray> FilesBelow(const QString& folder) {
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are paths relative to folder with '/' separators, so two runs into the same folder
        // compare file by file. Every file is read whole into memory.
        files.insert(root.relativeFilePath(path), testing::ReadBytes(path));
    }
    return files;
}

// The first file name whose bytes differ between two sets of files, or that only one holds; ""
// when they are the same.
QString FirstDifference(const QMap<QString, QByteArray>& files,
                        const QMap<QString, QByteArray>& others) {
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // value() yields an empty array for a missing key, so an empty file present on one side
        // only would look equal; the contains check catches that. QMap iterates in sorted key
        // order, so the name returned is the first such in that order.
        if (others.value(it.key()) != it.value() || !others.contains(it.key())) {
            return it.key();
        }
    }
    // The second pass finds the files that only others holds.
    for (auto it = others.cbegin(); it != others.cend(); ++it) {
        if (!files.contains(it.key())) {
            return it.key();
        }
    }
    return {};
}

// A run's requests in sorted order, without the parts that change from one run to the next
// (the API call's stamp and sign, the run parameters' random query).
QStringList SortedRequests(QStringList requests) {
    // The lookbehind keeps the '?' or '&' and drops only the key and its value, so
    // "?a=1&sign=x&b=2" becomes "?a=1&&b=2". Both runs are treated alike, so their lists still
    // compare.
    static const QRegularExpression changing(u"(?<=[?&])(timestamp|sign|it)=[^&]*"_s);
    for (QString& request : requests) {
        request.replace(changing, QString());
    }
    // Sorting removes the order differences that parallel connections bring.
    requests.sort();
    return requests;
}

// Whether every request naming id, the food-safety query aside, came before its item-property
// query, as when each request waits for the one before.
bool PropertiesQueryLast(const QStringList& requests, const QString& id) {
    // The '&' after the id stops it matching a longer id that begins with it. A request for that
    // item that also asks for "fields=props" is the property query.
    const auto isQuery = [&](const QString& request) {
        return request.contains(u"num_iid="_s + id + u'&') && request.contains(u"fields=props"_s);
    };
    // When no request matches, find_if yields end and query equals the size. The loop then does
    // nothing and the result is false.
    const qsizetype query =
        std::find_if(requests.begin(), requests.end(), isQuery) - requests.begin();
    for (qsizetype n = query + 1; n < requests.size(); ++n) {
        // Any later request that mentions the id, other than the food-safety query, means the
        // property query was not the last for that item.
        if (requests.at(n).contains(id) && !requests.at(n).contains(u"food_security"_s)) {
            return false;
        }
    }
    return query < requests.size();
}

// The busy changes one run records. Runs that get as far as creating files match it, even one
// refused there. Refusals of the path or of an empty list leave busyChanges empty.
const auto busyOnce = testing::RecordingFrontend::BusyOnce(app::Command::CopyRun);

} // namespace

// Runs CopyRun against one sandbox server started for all the tests. The picture folder and the
// lists a run writes lie beside the upload file under names taken from it, so each test writes its
// own csv name under m_folder unless it means to write over or go on from an earlier run.
class TestCopyRun : public QObject {
    Q_OBJECT

    QTemporaryDir m_overlay; // pages served in place of the catalogue's
    // Started in initTestCase with the overlay and destroyed in cleanupTestCase. Tests that point
    // the proxy elsewhere point it back at this server's proxy address.
    std::unique_ptr<testing::SandboxServer> m_sandbox;
    // Serves both as the program folder and as the place every upload file goes, so its contents
    // build up from test to test.
    QTemporaryDir m_folder;
    // Holds the vendor data read from the start page. Each run copies it and fills in its own
    // path, format and options.
    copyrun::CopyRunSettings m_settings;

    // Finds the shop's id by name in the manifest and asks the sandbox for that shop's items. An
    // unknown name gives an empty list.
    QList<QJsonObject> shopItems(const QString& shopName) const {
        for (const QJsonValue shop : m_sandbox->manifest()[u"shops"_s].toArray()) {
            if (shop[u"name"_s].toString() == shopName) {
                return m_sandbox->shopItems(shop[u"shopId"_s].toString());
            }
        }
        return {};
    }

    // Each entry is made from the item id alone, with an empty second argument to MakeEntry.
    static void Fill(urls::UrlList& list, const QList<QJsonObject>& items) {
        for (const QJsonObject& item : items) {
            list.append(urls::MakeEntry(item[u"id"_s].toString(), QString()));
        }
    }

    // Keeps csvPath as given, unlike SettingsFor, which places the name under m_folder. A relative
    // path is then resolved against the working folder when the run starts.
    copyrun::CopyRunSettings RelativeSettings(const QString& csvPath) const {
        copyrun::CopyRunSettings settings = m_settings;
        settings.options.csvPath = csvPath;
        return settings;
    }

    // Puts csvName under m_folder and sets the output format on a copy of the shared settings.
    copyrun::CopyRunSettings SettingsFor(const QString& csvName, app::OutputFormat format) {
        copyrun::CopyRunSettings settings = m_settings;
        settings.options.csvPath = m_folder.filePath(csvName);
        settings.options.outputFormat = format;
        return settings;
    }

    // A run of items into csvPath over this many connections; requests gets what the sandbox was
    // asked for meanwhile.
    copyrun::CopyRunSummary runOver(int connections, const QList<QJsonObject>& items,
                                    const QString& csvPath, testing::RecordingFrontend& frontend,
                                    QStringList& requests) {
        urls::UrlList list;
        Fill(list, items);
        copyrun::CopyRunSettings settings = RelativeSettings(csvPath);
        settings.connections = connections;
        // Counting the sandbox's requests first lets mid() keep only the ones made during this
        // run.
        const qsizetype before = m_sandbox->requestedAddresses().size();
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(list, settings, frontend);
        requests = m_sandbox->requestedAddresses().mid(before);
        return summary;
    }

    // Runs items into csvName under m_folder in the given format, with the connection count
    // m_settings holds.
    copyrun::CopyRunSummary run(const QList<QJsonObject>& items, const QString& csvName,
                                app::OutputFormat format, testing::RecordingFrontend& frontend) {
        urls::UrlList list;
        Fill(list, items);
        return copyrun::CopyRun(list, SettingsFor(csvName, format), frontend);
    }

private Q_SLOTS:
    void initTestCase() {
        // The overlay must exist before the sandbox starts with it. entryWithoutTitle later puts a
        // page there for the sandbox to serve.
        QVERIFY(m_overlay.isValid());
        m_sandbox =
            std::make_unique<testing::SandboxServer>(QStringList{u"--overlay"_s, m_overlay.path()});
        QVERIFY(m_sandbox->started());
        // Short wait limits keep the items whose page never answers from holding each run up for
        // long.
        web::SetWaitLimits({200ms, 400ms});
        web::SetProgramFolder(m_folder.path());
        // Fills m_settings.vendor. If this check fails in initTestCase, none of the test functions
        // run.
        QVERIFY(vendor::ReadStartPage(m_settings.vendor).markerFound);
    }
    void cleanupTestCase() {
        // Stops the sandbox and clears the program folder, which pointed into m_folder.
        m_sandbox.reset();
        web::SetProgramFolder(QString());
    }

    void taobao_failingProductsGoToTheFailureList() {
        const QList<QJsonObject> items = shopItems(faultShop);
        QVERIFY(items.size() > 5);
        urls::UrlList list;
        Fill(list, items);
        testing::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(
            list, SettingsFor(u"faults.csv"_s, app::OutputFormat::TaobaoAssistant), frontend);

        // The expected failure lines, in list order: one for each item the fault shop marks with a
        // failureReason.
        QStringList failing;
        for (const QJsonObject& item : items) {
            if (!item[u"failureReason"_s].toString().isEmpty()) {
                failing.append(FailureLine(item[u"id"_s].toString()));
            }
        }
        QVERIFY(!failing.isEmpty());
        QVERIFY(summary.started && summary.completed);
        QCOMPARE(summary.notStarted, copyrun::NotStarted::No);
        // In a completed run the copied and failed counts together cover every item.
        QCOMPARE(summary.failed, failing.size());
        QCOMPARE(summary.copied, items.size() - failing.size());
        // The failure list is GBK text with one address per line and CRLF after each line.
        QCOMPARE(testing::ReadBytes(summary.folders.failureList),
                 web::ToGbk(failing.join(u"\r\n"_s) + u"\r\n"_s));
        // Every kind of fault has its own reason, beside the address and on the way.
        const QMap<QString, QString> reasons{
            {u"the page never answers"_s, u"商品页两次都没有回应"_s},
            {u"the connection is closed without an answer"_s,
             u"商品页连接中断，没有收到完整的回答"_s},
            {u"a 404 page with a body"_s, u"商品页上没有找到商品标题"_s},
            {u"an empty answer"_s, u"商品页回答是空的"_s},
            {u"a page that only refreshes to the item"_s, u"商品页上没有找到商品标题"_s},
            {u"a JD page without the item's fields (商品已下柜)"_s, u"商品页上没有找到商品标题"_s},
            {u"a description of two characters"_s, u"描述只有2个字符"_s},
            {u"a description whose page is missing"_s, u"描述页回答是空的"_s},
        };
        QStringList reasonLines;
        QStringList reported;
        for (const QJsonObject& item : items) {
            if (!item[u"failureReason"_s].toString().isEmpty()) {
                // A note missing from the map gives "?", so a new kind of fault in the shop makes
                // the comparison fail until it gets a reason here.
                const QString reason = reasons.value(item[u"note"_s].toString(), u"?"_s);
                reasonLines.append(FailureLine(item[u"id"_s].toString()) + u'\t' + reason);
                // The frontend is told the entry text, ": " and the same reason the reasons file
                // holds.
                reported.append(urls::MakeEntry(item[u"id"_s].toString(), QString()) + u": "_s +
                                reason);
            }
        }
        // Splitting on CRLF leaves an empty last piece after the final line end, hence the empty
        // string appended.
        QCOMPARE(web::FromGbk(testing::ReadBytes(summary.folders.reasonsFile)).split(u"\r\n"_s),
                 reasonLines + QStringList{QString()});
        QCOMPARE(frontend.failures, reported);
        // The first progress text opens the run and the second counts the items and names the
        // first. The last one gives the totals of all, copied and failed items.
        QCOMPARE(frontend.progress.at(0), u"开始下载商品内容..."_s);
        QCOMPARE(frontend.progress.at(1), u"共%1件商品，正在下载第1件商品"_s.arg(items.size()));
        QCOMPARE(frontend.progress.last(),
                 u"下载完成,共下载%1个，成功下载%2个，下载失败%3个"_s.arg(items.size())
                     .arg(summary.copied)
                     .arg(summary.failed));
        // With some items failed, the run ends with this single message pointing at the failure
        // list.
        QCOMPARE(frontend.messages,
                 QStringList{u"有部分商品没有下载成功，请到：未下载成功的商品网址.txt查看，"
                             u"可用‘导入网址’重新导入"_s});
        // Failed items write no row, so only the copied ones add to the three header lines.
        QCOMPARE(TaobaoLines(m_folder.filePath(u"faults.csv"_s)).size(), 3 + summary.copied);
        // Every entry, failing ones included, ends up selected, and each is selected once as the
        // run reaches it.
        QCOMPARE(list.selectedRows().size(), items.size());
        QCOMPARE(frontend.selections.size(), items.size());
        QCOMPARE(frontend.busyChanges, busyOnce);
    }

    void oneFailingEntry_headerAloneAndOneFailureLine_data() {
        QTest::addColumn<QString>("note");
        QTest::newRow("no page") << u"an empty answer"_s;
        QTest::newRow("no answer, the last of the list")
            << u"the connection is closed without an answer"_s;
        QTest::newRow("short description") << u"a description of two characters"_s;
        QTest::newRow("no description") << u"a description whose page is missing"_s;
    }
    // Each of these faults alone still leaves the three header lines, and a failure list of one
    // line.
    void oneFailingEntry_headerAloneAndOneFailureLine() {
        QFETCH(QString, note);
        const QJsonObject item = ItemWithNote(shopItems(faultShop), note);
        QVERIFY(!item.isEmpty());
        QVERIFY(!item[u"failureReason"_s].toString().isEmpty());
        testing::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary =
            run({item}, u"one-failing.csv"_s, app::OutputFormat::TaobaoAssistant, frontend);

        QCOMPARE(summary.failed, 1);
        QCOMPARE(TaobaoLines(m_folder.filePath(u"one-failing.csv"_s)).size(), 3);
        QCOMPARE(testing::ReadBytes(summary.folders.failureList),
                 web::ToGbk(FailureLine(item[u"id"_s].toString()) + u"\r\n"_s));
        QCOMPARE(frontend.progress.last(), u"下载完成,共下载1个，成功下载0个，下载失败1个"_s);
    }

    // Picks the first two items of the ordinary shop that carry no failureReason.
    void entryWithoutTitle_failsAlone() {
        QList<QJsonObject> items;
        for (const QJsonObject& item : shopItems(ordinaryShop)) {
            if (items.size() < 2 && item[u"failureReason"_s].toString().isEmpty()) {
                items.append(item);
            }
        }
        QCOMPARE(items.size(), 2);
        // The first item's page without either place its title is read from.
        const QString firstId = items.at(0)[u"id"_s].toString();
        QString page =
            web::FetchPage(u"http://item.jd.com/%1.html"_s.arg(firstId), web::WaitMode::Short);
        // Both markers must be present, or the replacements below would change nothing and the new
        // page would still carry its title.
        QVERIFY(page.contains(u"<div id=\"name\">"_s) && page.contains(u"<title>"_s));
        // Renaming the div's id and giving <title> an attribute keeps the rest of the page but
        // hides both places the title is read from.
        page.replace(u"<div id=\"name\">"_s, u"<div id=\"nameless\">"_s);
        page.replace(u"<title>"_s, u"<title lang=\"zh\">"_s);
        // A new id, the first id with a 9 before it. The overlay serves the altered page under
        // this id in place of the catalogue's.
        const QString untitledId = u"9"_s + firstId;
        QVERIFY(QDir(m_overlay.path()).mkpath(u"item.jd.com"_s));
        QFile file(m_overlay.filePath(u"item.jd.com/%1.html"_s.arg(untitledId)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(web::ToGbk(page));
        file.close();

        // The untitled entry sits between two good ones, so the test sees the run go on after it
        // fails.
        urls::UrlList list;
        list.append(urls::MakeEntry(firstId, QString()));
        list.append(urls::MakeEntry(untitledId, QString()));
        list.append(urls::MakeEntry(items.at(1)[u"id"_s].toString(), QString()));
        testing::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(
            list, SettingsFor(u"untitled.csv"_s, app::OutputFormat::TaobaoAssistant), frontend);

        const QStringList lines = TaobaoLines(m_folder.filePath(u"untitled.csv"_s));
        QCOMPARE(lines.size(), 3 + 2);
        // Rows follow list order with the failed entry left out.
        QCOMPARE(lines.at(3).section(u'\t', 0, 0), items.at(0)[u"title"_s].toString());
        QCOMPARE(lines.at(4).section(u'\t', 0, 0), items.at(1)[u"title"_s].toString());
        QCOMPARE(testing::ReadBytes(summary.folders.failureList),
                 web::ToGbk(FailureLine(untitledId) + u"\r\n"_s));
        QCOMPARE(frontend.progress.last(), u"下载完成,共下载3个，成功下载2个，下载失败1个"_s);
        QCOMPARE(frontend.messages.size(), 1);
        QVERIFY(frontend.messages.first().startsWith(u"有部分商品没有下载成功"_s));
    }

    void taobao_linesPicturesAndDescriptionsAgree() {
        QList<QJsonObject> items = shopItems(specialShop);
        QVERIFY(items.size() > 20);
        urls::UrlList list;
        Fill(list, items);
        testing::RecordingFrontend frontend;
        copyrun::CopyRunSettings settings =
            SettingsFor(u"shop.csv"_s, app::OutputFormat::TaobaoAssistant);
        // Shop category ids with commas in them. They come back in column 2 wrapped in double
        // quotes.
        settings.options.shopCategoryIds = u",11,12,"_s;
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(list, settings, frontend);
        QCOMPARE(summary.copied, items.size());
        QCOMPARE(frontend.messages, QStringList{u"下载完成。"_s});
        QCOMPARE(testing::ReadBytes(summary.folders.failureList), QByteArray());

        const QByteArray bytes = testing::ReadBytes(m_folder.filePath(u"shop.csv"_s));
        // The file starts with the bytes FF FE, the little-endian UTF-16 byte order mark.
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        const QStringList lines = TaobaoLines(m_folder.filePath(u"shop.csv"_s));
        // Lines end in a bare line feed; no carriage return appears anywhere in the file.
        QVERIFY(!lines.join(QString()).contains(u'\r'));
        QCOMPARE(lines.first(), u"version 1.00"_s);
        QCOMPARE(lines.size(), 3 + items.size());
        const QDir pictures(summary.folders.pictureFolder);
        // Row 0 is the version line alone. The other two header lines and every product row have
        // 58 tab-separated cells.
        for (qsizetype row = 1; row < lines.size(); ++row) {
            QCOMPARE(lines.at(row).split(u'\t').size(), 58);
        }
        for (qsizetype row = 3; row < lines.size(); ++row) {
            // All items were copied, so row 3 onwards matches the items one for one, in list
            // order.
            const QJsonObject& item = items.at(row - 3);
            const QStringList cells = lines.at(row).split(u'\t');
            QCOMPARE(cells.at(0), item[u"title"_s].toString());
            QCOMPARE(cells.at(2), u"\",11,12,\""_s);
            QCOMPARE(cells.at(28), PictureColumn(item));
            // Each picture the column names is stored under its digest, unless the address is
            // not fetched at all.
            for (const QString& address : ListPictureAddresses(item)) {
                QCOMPARE(pictures.exists(LowerDigest(address) + u".tbi"_s),
                         address.startsWith(u"http://"_s));
            }
            // The description is quoted, its own quotes doubled.
            const QString description = cells.at(20);
            QVERIFY(description.size() > 2);
            QVERIFY(description.startsWith(u'"') && description.endsWith(u'"'));
            // Strips the outer quotes and removes every doubled quote. Any quote left would be a
            // lone, unescaped one.
            QVERIFY(!description.mid(1, description.size() - 2).remove(u"\"\""_s).contains(u'"'));
            // Stored description pictures are referenced as local files that exist.
            const QString titleFolder =
                u"FILE:///"_s +
                QDir::toNativeSeparators(m_folder.path() + u"/shop/"_s + TitleFolder(item) + u'/');
            // Description pictures lie in shop/<title folder>/, where shop is the upload file's
            // name without .csv. The id is printed when the check fails.
            QVERIFY2(description.contains(titleFolder), qPrintable(item[u"id"_s].toString()));
            static const QRegularExpression reference(u"FILE:///([^\"?) ]+)"_s);
            for (const QRegularExpressionMatch& match : reference.globalMatch(description)) {
                const QString path = match.captured(1);
                QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            }
        }
    }

    void descriptionPictures_data() {
        QTest::addColumn<app::OutputFormat>("format");
        QTest::newRow("taobao") << app::OutputFormat::TaobaoAssistant;
        QTest::newRow("paipai") << app::OutputFormat::Paipai;
    }
    void descriptionPictures() {
        QFETCH(app::OutputFormat, format);
        const QJsonObject item = ItemWithNote(shopItems(specialShop), u"description pictures"_s);
        QVERIFY(!item.isEmpty());
        // A separate upload file per format, so the two data rows do not write over each other's
        // files.
        const QString csvName =
            format == app::OutputFormat::Paipai ? u"pp-desc.csv"_s : u"tb-desc.csv"_s;
        testing::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary = run({item}, csvName, format, frontend);
        QCOMPARE(summary.copied, 1);

        QString description;
        QString storedPrefix;
        // Paipai keeps the description in its own GBK file in the picture folder, named from the
        // title folder and ending in CRLF. Pictures in it are plain paths in the picture folder.
        if (format == app::OutputFormat::Paipai) {
            const QString file =
                web::JoinPath(summary.folders.pictureFolder,
                              copyrun::PaipaiDescriptionFileName(TitleFolder(item)));
            description = web::FromGbk(testing::ReadBytes(file));
            QVERIFY(description.endsWith(u"\r\n"_s));
            storedPrefix = summary.folders.pictureFolder + QDir::separator();
        } else {
            description = TaobaoLines(m_folder.filePath(csvName)).at(3).section(u'\t', 20, 20);
            storedPrefix =
                u"FILE:///"_s + QDir::toNativeSeparators(m_folder.path() + u'/' +
                                                         summary.folders.pictureFolderName + u'/' +
                                                         TitleFolder(item) + u'/');
        }
        bool someFailed = false;
        for (const QJsonValue picture : item[u"descriptionPictures"_s].toArray()) {
            const QString address = picture[u"address"_s].toString();
            // The digest name followed by '.' matches a stored file of that picture whatever type
            // it was saved as.
            const QString stored =
                storedPrefix + images::PictureFileName(address, images::PictureNameForm::Digest) +
                u'.';
            // A picture that loads replaces its address in the description with the stored file.
            if (!picture[u"fails"_s].toBool()) {
                QVERIFY2(description.contains(stored), qPrintable(address));
                QVERIFY2(!description.contains(address), qPrintable(address));
            } else {
                someFailed = true;
                QVERIFY2(!description.contains(stored), qPrintable(address));
                // A failed picture stays unless it lies in the picture space, whose tags go.
                QCOMPARE(description.contains(address), !address.contains(u"taobaocdn.com"_s));
            }
        }
        // The item must have at least one failing picture, or the else branch would have gone
        // untested.
        QVERIFY(someFailed);
        // No reference into the picture space survives, whether its picture failed or not.
        QVERIFY(!description.contains(u"taobaocdn.com"_s));
    }

    // The run stamps the picture it is given and hands back the last picture it marked.
    void watermark_givenPictureAndLastMarkedPicture() {
        const QList<QJsonObject> items = shopItems(ordinaryShop);
        QVERIFY(!items.isEmpty());
        urls::UrlList list;
        Fill(list, items.mid(0, 1));
        testing::RecordingFrontend frontend;
        copyrun::CopyRunSettings settings =
            SettingsFor(u"marked.csv"_s, app::OutputFormat::TaobaoAssistant);
        // Without a watermark nothing is marked, and the picture handed back stays null.
        const copyrun::CopyRunSummary plain = copyrun::CopyRun(list, settings, frontend);
        QVERIFY(plain.lastMarkedPicture.isNull());

        // A separate upload file for the marked run.
        settings.options.csvPath = m_folder.filePath(u"marked2.csv"_s);
        settings.options.useWatermark = true;
        settings.watermark.mode = images::WatermarkMode::Picture;
        settings.watermark.text = QString();
        settings.watermark.transparency = u"0"_s; // the mark painted as it is
        settings.watermark.left = u"0"_s;
        settings.watermark.top = u"0"_s;
        // A solid 7 × 5 picture in a colour the checks below look for.
        settings.watermarkPicture = QImage(7, 5, QImage::Format_RGB32);
        settings.watermarkPicture.fill(QColor(1, 2, 250));
        const copyrun::CopyRunSummary marked = copyrun::CopyRun(list, settings, frontend);
        QCOMPARE(marked.copied, 1);
        const QImage& canvas = marked.lastMarkedPicture;
        QVERIFY(!canvas.isNull());
        // The corners (0,0) and (6,4) carry the mark. The pixel (7,5), just past its far corner,
        // does not, which also needs the picture to be at least 8 × 6.
        QCOMPARE(canvas.pixel(0, 0), qRgb(1, 2, 250));
        QCOMPARE(canvas.pixel(6, 4), qRgb(1, 2, 250));
        QVERIFY(canvas.pixel(7, 5) != qRgb(1, 2, 250));
    }

    void paipai_rowsPictureNamesAndDescriptionFiles() {
        const QList<QJsonObject> items = shopItems(specialShop);
        testing::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary =
            run(items, u"paipai.csv"_s, app::OutputFormat::Paipai, frontend);
        QCOMPARE(summary.copied, items.size());

        // The Paipai file starts with the same UTF-16 byte order mark as the Taobao one.
        QVERIFY(testing::ReadBytes(m_folder.filePath(u"paipai.csv"_s)).startsWith("\xFF\xFE"));
        const QString text = UploadText(m_folder.filePath(u"paipai.csv"_s));
        // Paipai rows are separated by a bare carriage return, and every cell, the last one too,
        // ends in a tab.
        QVERIFY(!text.contains(u'\n'));
        QVERIFY(text.endsWith(u'\t'));
        const QStringList rows = text.split(u'\r');
        // Splitting on '\r' gives the header and one row per item. There is no empty piece, as the
        // text ends in a tab.
        QCOMPARE(rows.size(), 1 + items.size());
        // The header's 44 tabs close its 44 cells.
        QCOMPARE(rows.first().count(u'\t'), 44);
        QVERIFY(rows.first().startsWith(u"id\t商品名称\t"_s));

        const QDir pictures(summary.folders.pictureFolder);
        QSet<QString> titleFolders;
        for (qsizetype row = 1; row < rows.size(); ++row) {
            const QJsonObject& item = items.at(row - 1);
            const QStringList cells = rows.at(row).split(u'\t');
            QCOMPARE(cells.size(), copyrun::PaipaiColumnCount + 1); // each cell ends in a tab
            QCOMPARE(cells.at(1), item[u"title"_s].toString());
            // Up to five main pictures by their digest; a name with a type is a stored file.
            const QJsonArray main = item[u"mainPictures"_s].toArray();
            // Picture cells start at column 25. Cells past the item's last main picture are empty.
            for (int n = 0; n < copyrun::PaipaiPictureCount; ++n) {
                const QString name = cells.at(25 + n);
                if (n >= main.size()) {
                    QCOMPARE(name, QString());
                    continue;
                }
                const QString address = main.at(n).toString();
                QVERIFY2(name.startsWith(u'{' + LowerDigest(address) + u'}'), qPrintable(name));
                if (address.startsWith(u"http://"_s) && !name.endsWith(u'.')) {
                    QVERIFY2(pictures.exists(name), qPrintable(name));
                }
            }
            // The description file is named after the title folder; same titles share one.
            titleFolders.insert(TitleFolder(item));
            QCOMPARE(cells.at(30), copyrun::PaipaiDescriptionFileName(TitleFolder(item)));
            QVERIFY2(pictures.exists(cells.at(30)), qPrintable(cells.at(30)));
        }
        // The shop must hold repeated title folders, or the sharing of description files would go
        // untested.
        QVERIFY(titleFolders.size() < items.size());
        // The .htm files in the picture folder must number the distinct title folders, so each
        // distinct title folder got exactly one.
        QCOMPARE(pictures.entryList({u"{*}.htm"_s}, QDir::Files).size(), titleFolders.size());
    }

    void pictureProgress_countsListThenDescriptionPictures() {
        const QJsonObject item = ItemWithNote(shopItems(specialShop), u"colour blocks"_s);
        QVERIFY(!item.isEmpty());
        testing::RecordingFrontend frontend;
        run({item}, u"one.csv"_s, app::OutputFormat::TaobaoAssistant, frontend);

        QStringList pictureTexts;
        for (const QString& text : frontend.progress) {
            if (text.contains(u"张图片"_s)) {
                pictureTexts.append(text);
            }
        }
        // List pictures, non-http ones included, plus description pictures make the total every
        // picture text states.
        const qsizetype total =
            ListPictureAddresses(item).size() + item[u"descriptionPictures"_s].toArray().size();
        QCOMPARE(pictureTexts.size(), total);
        // There is one text per picture, counting from 1 up to the total in order.
        for (qsizetype k = 0; k < total; ++k) {
            QCOMPARE(
                pictureTexts.at(k),
                u"共1件商品，正在下载第1件商品，共需下载%1张图片，正在下载第%2张"_s.arg(total).arg(
                    k + 1));
        }
    }

    void start_refusesAPathNotEndingInCsv() {
        urls::UrlList list;
        list.append(urls::MakeEntry(u"1"_s, QString()));
        testing::RecordingFrontend frontend;
        // ".CSV" in capitals is refused, so the check on the ending is case-sensitive.
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(
            list, SettingsFor(u"refused.CSV"_s, app::OutputFormat::TaobaoAssistant), frontend);
        QVERIFY(!summary.started);
        QCOMPARE(summary.notStarted, copyrun::NotStarted::CsvPath);
        QCOMPARE(frontend.messages, QStringList{u"文件名要‘.csv’为扩展名"_s});
        // Refused before anything begins: there is no busy change and no folder named after the
        // file.
        QVERIFY(frontend.busyChanges.isEmpty());
        QVERIFY(!QFileInfo::exists(m_folder.filePath(u"refused"_s)));
    }

    void start_uploadFileThatCannotBeCreated_endsBeforeAnyProduct() {
        QVERIFY(QDir(m_folder.path()).mkpath(u"blocked.csv"_s)); // a folder where the file goes
        urls::UrlList list;
        list.append(urls::MakeEntry(u"1"_s, QString()));
        testing::RecordingFrontend frontend;
        // Requests are counted first, so the test can see that no product was asked for.
        const qsizetype requestsBefore = m_sandbox->requests().size();
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(
            list, SettingsFor(u"blocked.csv"_s, app::OutputFormat::TaobaoAssistant), frontend);
        QVERIFY(!summary.started);
        QCOMPARE(summary.notStarted, copyrun::NotStarted::FilesNotMade);
        QFile blocked(m_folder.filePath(u"blocked.csv"_s));
        QVERIFY(
            !blocked.open(QIODevice::WriteOnly)); // the system's reason, as the message gives it
        QCOMPARE(frontend.messages,
                 QStringList{u"无法创建文件%1（%2），下载没有开始"_s.arg(
                     QDir::toNativeSeparators(blocked.fileName()), blocked.errorString())});
        QCOMPARE(m_sandbox->requests().size(), requestsBefore);
        // No failure lines were written.
        QCOMPARE(testing::ReadBytes(summary.folders.failureList), QByteArray());
        // This refusal records the same busy changes as a whole run, unlike the refusals of the
        // path and of an empty list.
        QCOMPARE(frontend.busyChanges, busyOnce);
    }

    void writeFailingMidRun_stopsWithAMessage() {
        // /dev/full opens but fails every write with "No space left on device", the text the
        // message quotes.
        if (!QFileInfo::exists(u"/dev/full"_s)) {
            QSKIP("needs /dev/full, a file every write to fails");
        }
        // The failure list takes the file name but refuses every line.
        const QString failureList = m_folder.filePath(u"full/未下载成功的商品网址.txt"_s);
        QVERIFY(QDir(m_folder.path()).mkpath(u"full"_s));
        QVERIFY(QFile::link(u"/dev/full"_s, failureList));
        const QList<QJsonObject> faults = shopItems(faultShop);
        const QJsonObject failing = ItemWithNote(faults, u"an empty answer"_s);
        const QJsonObject good = ItemWithNote(faults, u"a redirect"_s);
        QVERIFY(!failing.isEmpty() && !good.isEmpty());
        urls::UrlList list;
        // The failing item comes first, so its failure line is the first write that fails.
        Fill(list, {failing, good});
        testing::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(
            list, SettingsFor(u"full.csv"_s, app::OutputFormat::TaobaoAssistant), frontend);

        QVERIFY(summary.started && !summary.completed);
        // Only the first entry was reached; the good one never ran.
        QCOMPARE(list.selectedRows(), QList<int>{0});
        QCOMPARE(TaobaoLines(m_folder.filePath(u"full.csv"_s)).size(), 3);
        // Both products count as unhandled, including the failing one whose line could not be
        // written, and neither could be put in the failure list.
        QCOMPARE(summary.unhandled, 2);
        QCOMPARE(summary.unlisted, 2);
        QCOMPARE(frontend.progress.last(),
                 u"下载已停止,共2个，成功下载0个，下载失败0个，未处理2个"_s);
        QCOMPARE(frontend.messages,
                 QStringList{u"无法写入%1（No space left on device），下载已停止。另有2个商品没有"
                             u"处理，也没能写入未下载成功的商品网址.txt"_s.arg(
                                 QDir::toNativeSeparators(failureList))});
        QCOMPARE(frontend.busyChanges, busyOnce);
    }

    // A disk that fills up in the middle of a row: the row goes, the products not handled are
    // listed for another run, and the end says the run stopped.
    void uploadFileFillingUp_keepsWholeRowsAndListsTheRest() {
        if (!testing::FileSizeLimit::Available) {
            QSKIP("needs a limit of the file size, which Windows does not have");
        }
        // Copying the same item again and again gives rows of equal size, which makes the sizes
        // below exact.
        const QJsonObject item = shopItems(ordinaryShop).first();
        const auto copy = [&](int times, const QString& csvName,
                              testing::RecordingFrontend& frontend) {
            urls::UrlList list;
            Fill(list, QList<QJsonObject>(times, item));
            copyrun::CopyRunSettings settings =
                SettingsFor(csvName, app::OutputFormat::TaobaoAssistant);
            // Description pictures would be lost to the size limit and change the row.
            settings.options.skipDescriptionPictures = true;
            return copyrun::CopyRun(list, settings, frontend);
        };
        testing::RecordingFrontend unlimited;
        QVERIFY(copy(1, u"one.csv"_s, unlimited).completed);
        QVERIFY(copy(2, u"two.csv"_s, unlimited).completed);
        // One-row and two-row files give the row size by difference and the header as what
        // remains: header = oneRow − row.
        const qint64 oneRow = QFileInfo(m_folder.filePath(u"one.csv"_s)).size();
        const qint64 row = QFileInfo(m_folder.filePath(u"two.csv"_s)).size() - oneRow;
        const qint64 header = oneRow - row;
        QVERIFY(row > 100);

        testing::RecordingFrontend frontend;
        copyrun::CopyRunSummary summary;
        {
            // The limit allows the header, one row and half of the next, so the second row is cut
            // off part way. It is set for the run inside this block.
            testing::FileSizeLimit limit(header + row + row / 2);
            QVERIFY(limit.set());
            // one.csv is written afresh, with three copies of the item.
            summary = copy(3, u"one.csv"_s, frontend);
        }
        QVERIFY(summary.started && !summary.completed);
        QCOMPARE(summary.copied, 1);
        QCOMPARE(summary.unhandled, 2);
        // The two unhandled products went to the failure list, so none is left unlisted.
        QCOMPARE(summary.unlisted, 0);
        const QString failures = summary.folders.failureList;
        QCOMPARE(
            testing::ReadBytes(failures),
            web::ToGbk(QString(FailureLine(item[u"id"_s].toString()) + u"\r\n"_s).repeated(2)));
        // The upload file holds exactly the first row, as a run of that product alone writes it.
        QCOMPARE(QFileInfo(summary.folders.csvPath).size(), header + row);
        QCOMPARE(frontend.progress.last(),
                 u"下载已停止,共3个，成功下载1个，下载失败0个，未处理2个"_s);
        QCOMPARE(frontend.messages.size(), 1);
        QVERIFY2(
            frontend.messages.first().endsWith(
                u"下载已停止。未处理的2个商品网址已写入未下载成功的商品网址.txt，可用‘导入网址’重新导入"_s),
            qPrintable(frontend.messages.first()));
    }

    // A relative path is resolved once: the upload file, the pictures and the references in the
    // rows all lie below the working folder.
    void relativeCsvPath_everythingFollowsOneFolder() {
        const QString working = QDir::currentPath();
        // The run resolves the relative path against the working folder, which is set here to
        // m_folder and restored right after.
        QVERIFY(QDir::setCurrent(m_folder.path()));
        const QJsonObject item = shopItems(ordinaryShop).first();
        urls::UrlList list;
        Fill(list, {item});
        testing::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary =
            copyrun::CopyRun(list, RelativeSettings(u"rel/out/shop.csv"_s), frontend);
        QVERIFY(QDir::setCurrent(working));
        const QString folder = QDir::toNativeSeparators(m_folder.filePath(u"rel/out"_s));
        const QString sep = QDir::separator();
        // The paths in the summary come back absolute, with native separators.
        QCOMPARE(summary.folders.csvPath, folder + sep + u"shop.csv"_s);
        QVERIFY(QFileInfo::exists(folder + sep + u"shop.csv"_s));
        QCOMPARE(summary.folders.pictureFolder, folder + sep + u"shop"_s);
        // The references in the rows point into the same resolved folder.
        QVERIFY(UploadText(folder + sep + u"shop.csv"_s)
                    .contains(u"FILE:///"_s + folder + sep + u"shop"_s + sep));
    }

    // A run stopped after two products and then gone on with writes what one run writes.
    void stopAndGoOn_sameFilesAsOneRun() {
        const QList<QJsonObject> ordinary = shopItems(ordinaryShop);
        const QJsonObject failing = ItemWithNote(shopItems(faultShop), u"an empty answer"_s);
        QVERIFY(ordinary.size() >= 3 && !failing.isEmpty());
        // The failing item sits second, so a stop after two selections leaves one product copied
        // and one failed.
        const QList<QJsonObject> items{ordinary.at(0), failing, ordinary.at(1), ordinary.at(2)};
        const QString csv = m_folder.filePath(u"stopped.csv"_s);
        const copyrun::RunFolders folders = copyrun::RunFoldersFor(csv);
        const auto copy = [&](bool resume, int stopAfter, testing::RecordingFrontend& frontend) {
            urls::UrlList list;
            Fill(list, items);
            copyrun::CopyRunSettings settings =
                SettingsFor(u"stopped.csv"_s, app::OutputFormat::TaobaoAssistant);
            settings.resume = resume;
            frontend.stopAfterSelections = stopAfter;
            return copyrun::CopyRun(list, settings, frontend);
        };
        testing::RecordingFrontend once;
        // The reference run. Its upload file and picture folder are then removed, so the stopped
        // runs start from nothing.
        QVERIFY(copy(false, -1, once).completed);
        const QByteArray upload = testing::ReadBytes(csv);
        const QByteArray failures = testing::ReadBytes(folders.failureList);
        QVERIFY(QFile::remove(csv) && QDir(folders.pictureFolder).removeRecursively());

        testing::RecordingFrontend stopping;
        // Stopping after two selections leaves items 2 and 3 to be written to the remaining list.
        const copyrun::CopyRunSummary stopped = copy(false, 2, stopping);
        QVERIFY(stopped.started && stopped.stopped && !stopped.completed);
        QCOMPARE(stopped.copied, 1);
        QCOMPARE(stopped.failed, 1);
        QCOMPARE(stopped.unhandled, 2);
        QCOMPARE(testing::ReadBytes(folders.remainingList),
                 web::ToGbk(FailureLine(items.at(2)[u"id"_s].toString()) + u"\r\n"_s +
                            FailureLine(items.at(3)[u"id"_s].toString()) + u"\r\n"_s));
        QCOMPARE(stopping.progress.last(),
                 u"下载已停止,共4个，成功下载1个，下载失败1个，未处理2个"_s);
        QCOMPARE(stopping.messages, QStringList{u"下载已停止。未处理的2个商品网址已写入未处理的商品"
                                                u"网址.txt，可用‘导入网址’重新导入"_s});

        // A run that goes on and stops again lists what is still not handled.
        testing::RecordingFrontend stoppingAgain;
        // Going on from the record handles item 2 and stops again. The remaining list is rewritten
        // with item 3 alone.
        const copyrun::CopyRunSummary stoppedAgain = copy(true, 1, stoppingAgain);
        QVERIFY(stoppedAgain.stopped);
        QCOMPARE(stoppedAgain.unhandled, 1);
        QCOMPARE(testing::ReadBytes(folders.remainingList),
                 web::ToGbk(FailureLine(items.at(3)[u"id"_s].toString()) + u"\r\n"_s));

        testing::RecordingFrontend goingOn;
        const copyrun::CopyRunSummary whole = copy(true, -1, goingOn);
        QVERIFY(whole.completed);
        // Only item 3 is still to do. The summary's counts include the products the earlier runs
        // handled.
        QCOMPARE(goingOn.selections, QList<int>{3});
        QCOMPARE(whole.copied, 3);
        QCOMPARE(whole.failed, 1);
        // The files match the single run byte for byte, and the remaining list is gone once
        // nothing is left.
        QCOMPARE(testing::ReadBytes(csv), upload);
        QCOMPARE(testing::ReadBytes(folders.failureList), failures);
        QVERIFY(!QFileInfo::exists(folders.remainingList));
        QCOMPARE(goingOn.progress.last(), u"下载完成,共下载4个，成功下载3个，下载失败1个"_s);
    }

    // A run killed while it wrote a row, or after a row but before its record, goes on to the
    // files one run writes: the upload file keeps its header and the rows of the copied record.
    void resumeAfterKill_keepsTheRowsOfTheCopiedRecord_data() {
        QTest::addColumn<app::OutputFormat>("format");
        QTest::addColumn<QString>("damage");
        const std::pair<const char*, app::OutputFormat> formats[] = {
            {"taobao", app::OutputFormat::TaobaoAssistant}, {"paipai", app::OutputFormat::Paipai}};
        // Each format is paired with each damage, giving six rows named like "taobao, torn row".
        for (const auto& [name, format] : formats) {
            for (const char* damage : {"torn row", "unrecorded row", "torn header"}) {
                QTest::addRow("%s, %s", name, damage) << format << QString::fromLatin1(damage);
            }
        }
    }
    void resumeAfterKill_keepsTheRowsOfTheCopiedRecord() {
        QFETCH(app::OutputFormat, format);
        QFETCH(QString, damage);
        const QList<QJsonObject> items = shopItems(ordinaryShop).mid(0, 3);
        QVERIFY(items.size() == 3);
        const QString csv = m_folder.filePath(u"killed.csv"_s);
        const copyrun::RunFolders folders = copyrun::RunFoldersFor(csv);
        const auto copy = [&](bool resume, int stopAfter) {
            urls::UrlList list;
            Fill(list, items);
            copyrun::CopyRunSettings settings = SettingsFor(u"killed.csv"_s, format);
            settings.resume = resume;
            testing::RecordingFrontend frontend;
            frontend.stopAfterSelections = stopAfter;
            return copyrun::CopyRun(list, settings, frontend);
        };
        // A whole run first, for reference, then a run stopped after the first product, whose file
        // must be a prefix of the whole one.
        QVERIFY(copy(false, -1).completed);
        const QByteArray whole = testing::ReadBytes(csv);
        QVERIFY(copy(false, 1).stopped);
        const QByteArray stopped = testing::ReadBytes(csv);
        QVERIFY(whole.startsWith(stopped) && whole.size() > stopped.size());

        // The second product's row as the whole run wrote it.
        const QString text = QString::fromUtf16(
            reinterpret_cast<const char16_t*>(whole.constData()), whole.size() / 2);
        // text holds the whole file as UTF-16 units with the byte order mark counted, so
        // stopped.size() / 2 is the unit where the second row begins.
        const qsizetype rowStart = stopped.size() / 2;
        // Paipai rows begin with '\r', so the search skips the one at rowStart and finds the '\r'
        // that opens the third row. Taobao rows end with '\n', and rowEnd lies just past it.
        const qsizetype rowEnd = format == app::OutputFormat::Paipai
                                     ? text.indexOf(u'\r', rowStart + 1)
                                     : text.indexOf(u'\n', rowStart) + 1;
        QVERIFY(rowEnd > rowStart);
        QByteArray damaged = stopped;
        if (damage == u"torn row"_s) {
            // Half the second row's bytes and one more: a row cut part way that no record
            // mentions.
            damaged += whole.mid(stopped.size(), rowEnd - rowStart + 1); // odd: half a unit too
        } else if (damage == u"unrecorded row"_s) {
            // The whole second row, at two bytes per unit, written out but not entered in the
            // record.
            damaged += whole.mid(stopped.size(), (rowEnd - rowStart) * 2);
        } else {
            // A header cut at 40 bytes, with neither a copied record nor a failure list. Going on
            // still rebuilds the whole file.
            damaged = whole.left(40);
            QVERIFY(QFile::remove(folders.copiedList) && QFile::remove(folders.failureList));
        }
        QVERIFY(testing::WriteBytes(csv, damaged));

        const copyrun::CopyRunSummary wentOn = copy(true, -1);
        QVERIFY(wentOn.completed);
        QCOMPARE(wentOn.copied, 3);
        // Whatever the damage, going on ends with the bytes of the uninterrupted run.
        QCOMPARE(testing::ReadBytes(csv), whole);
    }

    // A run does not go on where the rows in the file cannot be matched with its record: a file
    // of the other format, or a record that is gone. The file stays as it was.
    void resume_refusedWhereRowsCannotBeMatched_data() {
        QTest::addColumn<app::OutputFormat>("stoppedIn");
        QTest::addColumn<app::OutputFormat>("goesOnIn");
        QTest::addColumn<bool>("recordRemoved");
        QTest::addColumn<QString>("reason");
        const auto taobao = app::OutputFormat::TaobaoAssistant;
        const auto paipai = app::OutputFormat::Paipai;
        // The end of the message when the file belongs to the other format; the file name comes
        // before the reason.
        const QString otherFormat = u"refused.csv（它不是所选格式的上传文件），下载没有开始"_s;
        QTest::newRow("taobao file, paipai run") << taobao << paipai << false << otherFormat;
        QTest::newRow("paipai file, taobao run") << paipai << taobao << false << otherFormat;
        QTest::newRow("record gone")
            << taobao << taobao << true << u"（已复制商品的记录无法读取），下载没有开始"_s;
    }
    void resume_refusedWhereRowsCannotBeMatched() {
        QFETCH(app::OutputFormat, stoppedIn);
        QFETCH(app::OutputFormat, goesOnIn);
        QFETCH(bool, recordRemoved);
        QFETCH(QString, reason);
        const QList<QJsonObject> items = shopItems(ordinaryShop).mid(0, 2);
        QVERIFY(items.size() == 2);
        const QString csv = m_folder.filePath(u"refused.csv"_s);
        const copyrun::RunFolders folders = copyrun::RunFoldersFor(csv);
        const auto copy = [&](app::OutputFormat format, bool resume,
                              testing::RecordingFrontend& frontend) {
            urls::UrlList list;
            Fill(list, items);
            copyrun::CopyRunSettings settings = SettingsFor(u"refused.csv"_s, format);
            settings.resume = resume;
            return copyrun::CopyRun(list, settings, frontend);
        };
        testing::RecordingFrontend stopping;
        stopping.stopAfterSelections = 1;
        // One product is written in the first format, and then the run stops.
        QVERIFY(copy(stoppedIn, false, stopping).stopped);
        const QByteArray stopped = testing::ReadBytes(csv);
        // Taking the copied record away leaves a row that no record accounts for.
        if (recordRemoved) {
            QVERIFY(QFile::remove(folders.copiedList));
        }

        testing::RecordingFrontend goingOn;
        // Going on is refused before the run starts, and the upload file is left byte for byte as
        // it was.
        QVERIFY(!copy(goesOnIn, true, goingOn).started);
        QCOMPARE(testing::ReadBytes(csv), stopped);
        QCOMPARE(goingOn.messages.size(), 1);
        QVERIFY2(goingOn.messages.first().startsWith(u"无法接着上次的复制继续："_s) &&
                     goingOn.messages.first().endsWith(reason),
                 qPrintable(goingOn.messages.first()));
    }

    // A record that takes no line stops the run with the row of that product cut away, so the
    // rows and the record stay in step for a run that goes on.
    void copiedRecordFailing_stopsWithRowsAndRecordInStep() {
        if (!QFileInfo::exists(u"/dev/full"_s)) {
            QSKIP("needs /dev/full, a file every write to fails");
        }
        const QString csv = m_folder.filePath(u"unrecorded.csv"_s);
        const copyrun::RunFolders folders = copyrun::RunFoldersFor(csv);
        // The picture folder must exist before the link to /dev/full can be made at the copied
        // record's path inside it.
        QVERIFY(QDir().mkpath(folders.pictureFolder));
        QVERIFY(QFile::link(u"/dev/full"_s, folders.copiedList));
        urls::UrlList list;
        Fill(list, shopItems(ordinaryShop).mid(0, 2));
        testing::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(
            list, SettingsFor(u"unrecorded.csv"_s, app::OutputFormat::TaobaoAssistant), frontend);

        // A failed write of the record is neither a stop nor a completion.
        QVERIFY(summary.started && !summary.completed && !summary.stopped);
        QCOMPARE(summary.copied, 0);
        // The first product's row was written and then cut away when its record line could not be
        // added.
        QCOMPARE(TaobaoLines(csv).size(), 3); // the header alone
        QCOMPARE(summary.unhandled, 2);
        QVERIFY2(frontend.messages.last().startsWith(
                     u"无法写入%1（No space left on device），下载已停止。"_s.arg(
                         QDir::toNativeSeparators(folders.copiedList))),
                 qPrintable(frontend.messages.last()));
    }

    // JD's verification page stops the run at the product it answered for; nothing after it is
    // tried, so nothing is lost to failures.
    void verificationPage_stopsTheRunForLater() {
        const QList<QJsonObject> items = shopItems(ordinaryShop).mid(0, 3);
        QVERIFY(items.size() == 3);
        urls::UrlList list;
        Fill(list, items);
        testing::RecordingFrontend frontend;
        copyrun::CopyRunSummary summary;
        {
            // A second sandbox that serves the verification page for item 1.
            const testing::SandboxServer blocking(
                {u"--verification-from"_s, items.at(1)[u"id"_s].toString()});
            QVERIFY(blocking.started());
            summary = copyrun::CopyRun(
                list, SettingsFor(u"blocked-run.csv"_s, app::OutputFormat::TaobaoAssistant),
                frontend);
            // Nothing more goes to JD once it has asked for a login.
            QVERIFY(!blocking.requestedAddresses().contains(
                urls::JdItemPageAddress(items.at(2)[u"id"_s].toString())));
        }
        // Points the proxy back at the shared sandbox once the blocking one is gone.
        web::UseProxy(QUrl(m_sandbox->proxyAddress()));
        QVERIFY(summary.blocked && summary.stopped && !summary.completed);
        QCOMPARE(summary.copied, 1);
        QCOMPARE(summary.failed, 0);
        // The product that met the page is not a failure. It waits in the remaining list together
        // with the one after it.
        QCOMPARE(summary.unhandled, 2);
        // Item 2 was never selected.
        QCOMPARE(frontend.selections, (QList<int>{0, 1}));
        QCOMPARE(testing::ReadBytes(summary.folders.remainingList),
                 web::ToGbk(FailureLine(items.at(1)[u"id"_s].toString()) + u"\r\n"_s +
                            FailureLine(items.at(2)[u"id"_s].toString()) + u"\r\n"_s));
        QCOMPARE(frontend.messages.size(), 1);
        QVERIFY2(frontend.messages.first().startsWith(u"京东要求登录或输入验证码，下载已停止"_s),
                 qPrintable(frontend.messages.first()));
    }

    // Item pages that get no answer at all, product after product, stop the run as a lost network:
    // the products of the outage wait in the remaining list with those after them, and going on
    // once the network is back copies them.
    void lostNetwork_stopsAndGoingOnCopiesTheOutage() {
        const int outageStart = 2;
        // Two products are copied, then UnansweredProductsToStop products in a row get no answer
        // and stop the run, and one more is never tried.
        const qsizetype count = outageStart + copyrun::UnansweredProductsToStop + 1;
        QList<QJsonObject> items;
        for (const QJsonObject& item : shopItems(ordinaryShop)) {
            // Only items without a failureReason are taken, so every missing answer comes from the
            // outage.
            if (items.size() < count && item[u"failureReason"_s].toString().isEmpty()) {
                items.append(item);
            }
        }
        QCOMPARE(items.size(), count);
        const QString csv = m_folder.filePath(u"lost-network.csv"_s);
        const copyrun::RunFolders folders = copyrun::RunFoldersFor(csv);
        const auto copy = [&](bool resume, testing::RecordingFrontend& frontend) {
            urls::UrlList list;
            Fill(list, items);
            copyrun::CopyRunSettings settings =
                SettingsFor(u"lost-network.csv"_s, app::OutputFormat::TaobaoAssistant);
            settings.resume = resume;
            // Overlapped, the next product's pages may come before the market goes: one request
            // after the other puts the loss exactly between two products.
            settings.connections = 1;
            return copyrun::CopyRun(list, settings, frontend);
        };

        // The market goes away as the run reaches the product where the outage starts; its port
        // then refuses every connection.
        class LosingNetwork : public testing::RecordingFrontend {
        public:
            // The index at which the market is destroyed; -1 means never.
            int lossAt = -1;
            std::unique_ptr<testing::SandboxServer> market;
            // Selecting entry lossAt destroys the market and keeps the proxy on its address, so
            // later connections there are refused.
            void selectEntry(int index) override {
                RecordingFrontend::selectEntry(index);
                if (index == lossAt && market) {
                    const QString address = market->proxyAddress();
                    market.reset();
                    web::UseProxy(QUrl(address));
                }
            }
        };
        LosingNetwork losing;
        losing.lossAt = outageStart;
        // A market of its own, so destroying it leaves the shared sandbox running.
        losing.market = std::make_unique<testing::SandboxServer>();
        QVERIFY(losing.market->started());
        const copyrun::CopyRunSummary stopped = copy(false, losing);
        // Back to the shared sandbox before the run that goes on.
        web::UseProxy(QUrl(m_sandbox->proxyAddress()));

        QVERIFY(stopped.started && stopped.stopped && stopped.unreachable && !stopped.completed);
        QCOMPARE(stopped.copied, outageStart);
        QCOMPARE(stopped.failed, 0);
        // The outage products are not failures. They count as unhandled, together with the product
        // after them.
        QCOMPARE(stopped.unhandled, items.size() - outageStart);
        QCOMPARE(losing.failures, QStringList());
        QCOMPARE(losing.selections.size(), items.size() - 1); // the last one was never tried
        QStringList remaining;
        for (const QJsonObject& item : items.mid(outageStart)) {
            remaining.append(FailureLine(item[u"id"_s].toString()) + u"\r\n"_s);
        }
        QCOMPARE(testing::ReadBytes(folders.remainingList), web::ToGbk(remaining.join(QString())));
        QCOMPARE(testing::ReadBytes(folders.failureList), QByteArray());
        QCOMPARE(
            losing.messages,
            QStringList{u"连续%1个商品的页面没有回应，网络或京东无法连接，下载已停止。请检查"
                        u"网络，稍后再继续下载。未处理的%2个商品网址已写入未处理的商品网址"
                        u".txt，可用‘导入网址’重新导入"_s.arg(copyrun::UnansweredProductsToStop)
                            .arg(stopped.unhandled)});

        testing::RecordingFrontend goingOn;
        // With the network back, going on starts at the first outage product and copies the rest.
        // The copied count includes the earlier products too.
        const copyrun::CopyRunSummary whole = copy(true, goingOn);
        QVERIFY(whole.completed);
        QCOMPARE(whole.copied, items.size());
        QCOMPARE(whole.failed, 0);
        QCOMPARE(goingOn.selections.first(), outageStart);
        QCOMPARE(TaobaoLines(csv).size(), 3 + items.size());
        QVERIFY(!QFileInfo::exists(folders.remainingList));
        QCOMPARE(goingOn.messages, QStringList{u"下载完成。"_s});
    }

    // Pictures and page reads in parallel write what one request after the other writes, failing
    // and oddly typed pictures and failing products included, with the same requests; each
    // product reads the marker page once.
    void connections_sameOutputAsOneAfterTheOther() {
        QList<QJsonObject> items;
        for (const QString& note :
             {u"main pictures of every type"_s, u"description pictures that fail"_s,
              u"colour blocks as JD writes them"_s}) {
            items.append(ItemWithNote(shopItems(specialShop), note));
        }
        for (const QString& note : {u"an empty answer"_s, u"a description of two characters"_s}) {
            items.append(ItemWithNote(shopItems(faultShop), note));
        }
        const QString folder = m_folder.filePath(u"connections"_s);
        // The marker page, read once per product, failing products included.
        const QString markers = u"/getsp.htm"_s;
        QStringList requests;
        const auto copy = [&](int connections, testing::RecordingFrontend& frontend) {
            const copyrun::CopyRunSummary summary =
                runOver(connections, items, folder + u"/shop.csv"_s, frontend, requests);
            // Checked for each run: the marker page is requested once per item.
            QCOMPARE(std::count_if(requests.begin(), requests.end(),
                                   [&](const QString& a) { return a.contains(markers); }),
                     items.size());
            // The three special items copy and the two fault items fail.
            QCOMPARE(summary.copied, 3);
            QCOMPARE(summary.failed, 2);
        };
        testing::RecordingFrontend serial;
        copy(1, serial);
        const QMap<QString, QByteArray> serialFiles = FilesBelow(folder);
        // Checked on the serial run only: there, each item's property query is the last request
        // naming it.
        for (const QJsonObject& item : items) {
            QVERIFY(PropertiesQueryLast(requests, item[u"id"_s].toString()));
        }
        // With stamps and signs removed and the list sorted, the requests of both runs compare as
        // plain lists.
        const QStringList serialRequests = SortedRequests(requests);
        // The folder is removed before the parallel run, so that run writes everything afresh.
        QVERIFY(QDir(folder).removeRecursively());
        testing::RecordingFrontend parallel;
        copy(4, parallel);
        const QMap<QString, QByteArray> parallelFiles = FilesBelow(folder);

        // More than 30 files, so the comparison covers the pictures and not only the upload file
        // and the lists.
        QVERIFY(serialFiles.size() > 30);
        QCOMPARE(FirstDifference(parallelFiles, serialFiles), QString());
        QCOMPARE(SortedRequests(requests), serialRequests);
        QCOMPARE(parallel.progress, serial.progress);
        QCOMPARE(parallel.messages, serial.messages);
    }

    // With products overlapped the next product's pages are asked for while the pictures of the
    // one before download; over the shop whose pages misbehave the run writes what one request
    // after the other writes, with the same progress, failures and reasons, in the same order.
    void connections_overlappedProductsAsOneAfterTheOther() {
        const QJsonObject pictures = ItemWithNote(shopItems(specialShop), u"main pictures"_s);
        // An item with many pictures comes first, then the whole fault shop.
        const QList<QJsonObject> items = QList<QJsonObject>{pictures} + shopItems(faultShop);
        const QString folder = m_folder.filePath(u"overlapped"_s);
        QStringList requests;
        const auto copy = [&](int connections, testing::RecordingFrontend& frontend) {
            return runOver(connections, items, folder + u"/faults.csv"_s, frontend, requests);
        };
        // Whether the second product's item page went out before the first one's last picture.
        const auto askedAhead = [&] {
            // The latest position of any of the first item's pictures in the requests, or -1 if
            // none was requested.
            qsizetype lastPicture = -1;
            for (const QString& address : ListPictureAddresses(pictures)) {
                lastPicture = std::max(lastPicture, requests.lastIndexOf(address));
            }
            const QString nextPage = urls::JdItemPageAddress(items.at(1)[u"id"_s].toString());
            // True when the second item's page was requested before the first item's last picture.
            return lastPicture >= 0 && requests.indexOf(nextPage) < lastPicture;
        };
        testing::RecordingFrontend serial;
        const copyrun::CopyRunSummary serialRun = copy(1, serial);
        QVERIFY(!askedAhead());
        const QMap<QString, QByteArray> serialFiles = FilesBelow(folder);
        QVERIFY(QDir(folder).removeRecursively());
        testing::RecordingFrontend overlapped;
        const copyrun::CopyRunSummary overlappedRun = copy(4, overlapped);
        QVERIFY(askedAhead());

        QVERIFY(serialRun.completed && overlappedRun.completed);
        QCOMPARE(overlappedRun.copied, serialRun.copied);
        QCOMPARE(overlappedRun.failed, serialRun.failed);
        // There are enough failures that their order in the overlapped run is really tested.
        QVERIFY(serialRun.failed > 5);
        QCOMPARE(FirstDifference(FilesBelow(folder), serialFiles), QString());
        QCOMPARE(overlapped.progress, serial.progress);
        QCOMPARE(overlapped.failures, serial.failures);
        QCOMPARE(overlapped.selections, serial.selections);
        QCOMPARE(overlapped.messages, serial.messages);
    }

    // Once the next product's pages have come, its first pictures take the connections the last
    // pictures of the one in hand leave idle, and the item page of the product after it goes
    // out: both while the last picture of the one in hand is still on its way. The run writes
    // and shows what one request after the other writes and shows.
    void connections_nextProductsGoOutWhileLastPicturesDownload() {
        const QJsonObject first = ItemWithNote(shopItems(specialShop), u"main pictures"_s);
        const QJsonObject second = ItemWithNote(shopItems(specialShop), u"colour blocks"_s);
        const QJsonObject third = shopItems(ordinaryShop).first();
        const QList<QJsonObject> items{first, second, third};
        // The last of the first item's pictures that gets fetched, as only http addresses are
        // fetched.
        const QString lastOfFirst =
            ListPictureAddresses(first).filter(QRegularExpression(u"^http:"_s)).last();
        const QString firstOfSecond = ListPictureAddresses(second).first();
        const QString folder = m_folder.filePath(u"early"_s);
        const QString csv = folder + u"/early.csv"_s;
        QStringList requests;
        testing::RecordingFrontend serial;
        QCOMPARE(runOver(1, items, csv, serial, requests).copied, 3);
        const QMap<QString, QByteArray> serialFiles = FilesBelow(folder);
        QVERIFY(QDir(folder).removeRecursively());

        testing::RecordingFrontend early;
        {
            // A proxy set between the run and the sandbox, which can hold back the requests it is
            // given.
            testing::HoldingProxy proxy(m_sandbox->proxyAddress());
            // Far more than the next product's pages take; a picture held to the end fails.
            web::SetWaitLimits({5s, 5s});
            // The address is escaped and anchored at both ends, so only that exact address
            // matches.
            const auto exactly = [](const QString& address) {
                return QRegularExpression(u'^' + QRegularExpression::escape(address) + u'$');
            };
            // Holds the first item's last picture, with the second item's first picture and the
            // third item's page as the requests named alongside it.
            proxy.hold(exactly(lastOfFirst),
                       {exactly(firstOfSecond),
                        exactly(urls::JdItemPageAddress(third[u"id"_s].toString()))});
            // The same three items over four connections, with requests recorded through runOver
            // as before.
            QCOMPARE(runOver(4, items, csv, early, requests).copied, 3);
        }
        // Each of these addresses was asked for once, without a retry.
        QCOMPARE(requests.count(lastOfFirst), 1);
        QCOMPARE(requests.count(firstOfSecond), 1);
        QCOMPARE(FirstDifference(FilesBelow(folder), serialFiles), QString());
        QCOMPARE(early.progress, serial.progress);
        QCOMPARE(early.failures, serial.failures);
        QCOMPARE(early.messages, serial.messages);
    }

    void emptyList_refusedBeforeAnyFile() {
        urls::UrlList list;
        testing::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(
            list, SettingsFor(u"empty.csv"_s, app::OutputFormat::TaobaoAssistant), frontend);
        QVERIFY(!summary.started);
        // An empty list is refused with EmptyListMessage before any file, folder or busy change.
        QCOMPARE(frontend.messages, QStringList{copyrun::EmptyListMessage.toString()});
        QVERIFY(frontend.busyChanges.isEmpty());
        QVERIFY(!QFileInfo::exists(m_folder.filePath(u"empty.csv"_s)));
        QVERIFY(!QFileInfo::exists(m_folder.filePath(u"empty"_s)));
    }
};

// QTEST_MAIN creates the application object Qt GUI or Widgets needs where those are linked, unlike
// the GUI-less main of the other two test files.
QTEST_MAIN(TestCopyRun)
#include "TestCopyRun.moc"
