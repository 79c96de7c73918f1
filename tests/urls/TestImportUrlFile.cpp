// The import command: the limit and its overflow file, the values it takes, the titles it reads.
#include "support/Files.h"
#include "support/FixtureServer.h"
#include "support/RecordingFrontend.h"
#include "urls/ImportUrlFile.h"
#include "urls/UrlFile.h"
#include "urls/UrlList.h"
#include "vendor/ItemPageMarkers.h"
#include "vendor/VendorServer.h"
#include "web/Gbk.h"
#include "web/Network.h"
#include "web/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The URL-file line for a numeric id, as the import reads it.
QString Line(int id) {
    return urls::UrlFileLine(QString::number(id));
}

// The list entry for an id with an empty name; an import that reads a title appends it after the
// full-width colon.
QString Entry(int id) {
    return u"网址ID:%1："_s.arg(id);
}

// The record RecordingFrontend keeps when Import is set busy once and then released.
const auto busyOnce = testing::RecordingFrontend::BusyOnce(app::Command::Import);

// Also notes whether the import was busy when the first entry was counted.
class WatchingFrontend : public testing::RecordingFrontend {
public:
    // Written by the first setCounter call only, which the import makes when it adds its first
    // entry.
    bool busyWhileAdding = false;
    void setCounter(const QString& text) override {
        // Tested before the base call appends, so counters is empty only on the first update.
        if (counters.isEmpty()) {
            busyWhileAdding = isBusy(app::Command::Import);
        }
        RecordingFrontend::setCounter(text);
    }
};

// Also notes what the server was asked for when the first entry was counted.
class AskedAtFirstEntry : public testing::RecordingFrontend {
public:
    // Keeps a reference to the server, which must outlive this frontend; the test declares the
    // server first, so it is destroyed last.
    explicit AskedAtFirstEntry(const testing::FixtureServer& server) : m_server(server) {}
    QStringList asked;
    void setCounter(const QString& text) override {
        if (counters.isEmpty()) {
            // A snapshot of the server's requests at the moment the first entry is counted; later
            // requests are not included.
            asked = m_server.requestedAddresses();
        }
        RecordingFrontend::setCounter(text);
    }

private:
    const testing::FixtureServer& m_server;
};

QString ItemPage(int id) {
    return u"http://item.jd.com/%1.html"_s.arg(id);
}

// Serves the item page markers reply at the primary vendor host, on the marker path with its
// query, encoded as GBK.
void ServeItemPageMarkers(testing::FixtureServer& server) {
    const vendor::VendorHosts hosts = vendor::CurrentVendorHosts();
    server.serve(
        vendor::VendorAddress(hosts.primary, vendor::path::ItemPageMarkers() + u'?' +
                                                 QString::fromUtf16(vendor::ItemPageMarkersQuery)),
        web::ToGbk(u"找商品内容#99#<h1#8#>#0#</h1>#1#"_s));
}

} // namespace

class TestImportUrlFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_files;
    urls::UrlList m_list;

    QString urlFile(const QString& name, const QString& text) {
        const QString path = m_files.filePath(name);
        return testing::WriteBytes(path, web::ToGbk(text)) ? path : QString();
    }

    QStringList overflowFiles() const {
        return QDir(m_home.path()).entryList({u"超出的网址*.txt"_s}, QDir::Files);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        // Short wait limits for every test here, including the title reads that fail through the
        // dead proxy set in init.
        web::SetWaitLimits({300ms, 600ms});
    }

    void init() {
        // Nothing answers: every title read fails at once and leaves the name empty.
        web::UseProxy(QUrl(u"http://127.0.0.1:1"_s));
        // Set again before each test function because the unwritable-overflow test points the
        // program folder elsewhere.
        web::SetProgramFolder(m_home.path());
        // Overflow files from earlier tests are removed, so overflowFiles() counts only what the
        // current test writes.
        for (const QString& name : overflowFiles()) {
            QFile::remove(QDir(m_home.path()).filePath(name));
        }
        m_list.clear();
    }

    void cleanupTestCase() {
        web::UseProxy(QUrl());
        web::SetProgramFolder(QString());
    }

    void import_1003AcceptedLines_keeps1000AndOverflowsThree() {
        // A header, a blank and a whitespace-only line and an id on a non-item host are all
        // refused: entry 0 is id 1 from Line(1), and entry 999 is id 1000.
        QString text = u"商品网址\r\n\r\n   \r\nhttp://x?id=1\r\n"_s;
        for (int id = 1; id <= 1003; ++id) {
            text += Line(id) + u"\r\n"_s;
            if (id % 100 == 0) {
                // After every hundredth id a blank and a too-short line are inserted, which must
                // not count toward the limit.
                text += u"\r\nshort\r\n"_s;
            }
        }
        WatchingFrontend frontend;
        frontend.fileNames.enqueue(urlFile(u"list.txt"_s, text));
        const urls::ImportOutcome outcome = urls::ImportUrlFile(m_list, frontend, false);

        QVERIFY(outcome.ran);
        QVERIFY(outcome.fileRead);
        QCOMPARE(outcome.added, 1000);
        QCOMPARE(m_list.count(), 1000);
        QCOMPARE(m_list.entry(0), Entry(1));
        QCOMPARE(m_list.entry(999), Entry(1000));
        // An import leaves no row selected.
        QVERIFY(m_list.selectedRows().isEmpty());

        QCOMPARE(frontend.messages,
                 QStringList{u"只导入前1000个商品网址，后面网址将放在‘超出的网址.txt’文件中"_s});
        QCOMPARE(overflowFiles().size(), 1);
        const QString overflowName = overflowFiles().at(0);
        // The name is five characters of prefix, a number and ".txt", so mid(5, size - 9) takes
        // out the number; for example, a 10-character name holds a one-digit number at index 5.
        const int second = overflowName.mid(5, overflowName.size() - 9).toInt();
        QCOMPARE(overflowName, urls::OverflowFileName(second));
        // The number must round-trip through OverflowFileName and lie between 0 and 59.
        QVERIFY(second >= 0 && second < 60);
        QCOMPARE(outcome.overflowFile, web::ProgramFile(overflowName));
        QCOMPARE(
            testing::ReadBytes(outcome.overflowFile),
            web::ToGbk(Line(1001) + u"\r\n"_s + Line(1002) + u"\r\n"_s + Line(1003) + u"\r\n"_s));

        // One counter update per added entry, from 宝贝数:1 to 宝贝数:1000.
        QCOMPARE(frontend.counters.size(), 1000);
        QCOMPARE(frontend.counters.first(), u"宝贝数:1"_s);
        QCOMPARE(frontend.counters.last(), u"宝贝数:1000"_s);
        QCOMPARE(frontend.fileRequests.size(), 1);
        QCOMPARE(frontend.fileRequests.at(0).kind, app::FileRequest::Kind::Open);
        QCOMPARE(frontend.fileRequests.at(0).filter, u"商品网址文件(*.txt)"_s);
        // The busy state is already set when the first entry is counted and changes only once for
        // the whole import.
        QVERIFY(frontend.busyWhileAdding);
        QCOMPARE(frontend.busyChanges, busyOnce);
        // The CSV path is given in native separators, inside the program folder.
        QVERIFY(outcome.csvPath.startsWith(QDir::toNativeSeparators(m_home.path())));
        QVERIFY(outcome.csvPath.endsWith(u".csv"_s));
    }

    // The boundary case: exactly 1000 accepted lines show no message and write no overflow file.
    void import_exactly1000_writesNoOverflow() {
        QString text;
        for (int id = 1; id <= 1000; ++id) {
            text += Line(id) + u"\r\n"_s;
        }
        testing::RecordingFrontend frontend;
        frontend.fileNames.enqueue(urlFile(u"thousand.txt"_s, text));
        const urls::ImportOutcome outcome = urls::ImportUrlFile(m_list, frontend, false);
        QCOMPARE(m_list.count(), 1000);
        QVERIFY(frontend.messages.isEmpty());
        QVERIFY(outcome.overflowFile.isEmpty());
        QVERIFY(overflowFiles().isEmpty());
    }

    void import_takesEachValueOnItsOwn() {
        // Values split at commas and at both CR LF and LF; spaces and quotes around a value are
        // dropped, and query parameters after the id are ignored.
        const QString text =
            Line(1) + u","_s + Line(2) + u"\r\n  \""_s + Line(3) + u"\" ,http://x,"_s +
            u"http://item.taobao.com/item.htm?id=4&a=b"_s +
            u"\nhttp://item.jd.com/5.html\r\n https://item.taobao.com/item.htm?id=6"_s;
        testing::RecordingFrontend frontend;
        frontend.fileNames.enqueue(urlFile(u"commas.txt"_s, text));
        urls::ImportUrlFile(m_list, frontend, false);
        QCOMPARE(m_list.entries(), (QStringList{Entry(1), Entry(2), Entry(3), Entry(4), Entry(5)}));
        QCOMPARE(frontend.counters.last(), u"宝贝数:5"_s);
    }

    // The user closing the window (or Ctrl+C) stops the import after the entry in hand; the
    // progress line says that an import runs and how many addresses it took.
    void import_stopsWhenAsked() {
        testing::RecordingFrontend frontend;
        // The frontend asks for a stop after the second counter update, so the third line is never
        // added.
        frontend.stopAfterCounters = 2;
        frontend.fileNames.enqueue(
            urlFile(u"stop.txt"_s, Line(1) + u"\r\n"_s + Line(2) + u"\r\n"_s + Line(3)));
        urls::ImportUrlFile(m_list, frontend, false);
        QCOMPARE(m_list.entries(), (QStringList{Entry(1), Entry(2)}));
        QCOMPARE(frontend.busyChanges, busyOnce);
        QCOMPARE(frontend.progress,
                 (QStringList{u"正在导入3个商品网址..."_s, u"导入网址完成，共导入2个"_s}));
    }

    void import_linesAlreadyListed_areAddedAgain() {
        // An entry for id 7 with a name is already listed before the import.
        m_list.append(Entry(7) + u"旧名"_s);
        testing::RecordingFrontend frontend;
        frontend.fileNames.enqueue(urlFile(u"again.txt"_s, Line(7) + u"\r\n"_s + Line(7)));
        urls::ImportUrlFile(m_list, frontend, false);
        // No duplicate check: both lines for id 7 are added with empty names, and the old entry
        // keeps its name.
        QCOMPARE(m_list.entries(), (QStringList{Entry(7) + u"旧名"_s, Entry(7), Entry(7)}));
        QCOMPARE(frontend.counters.last(), u"宝贝数:3"_s);
    }

    void import_withoutTxtInTheName_changesNothing_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("other extension") << u"list.csv"_s;
        // Same refusals as the export: no answer, another extension, and .TXT in capitals.
        QTest::newRow("capital extension") << u"LIST.TXT"_s;
    }
    void import_withoutTxtInTheName_changesNothing() {
        QFETCH(QString, answer);
        testing::RecordingFrontend frontend;
        if (!answer.isEmpty()) {
            // The file really exists under the refused name, so only the name can cause the
            // refusal.
            frontend.fileNames.enqueue(urlFile(answer, Line(1)));
        }
        const urls::ImportOutcome outcome = urls::ImportUrlFile(m_list, frontend, false);
        // A refused name does not start the import: no busy state, no counter, no message, and no
        // CSV.
        QVERIFY(!outcome.ran);
        QVERIFY(outcome.csvPath.isEmpty());
        QCOMPARE(m_list.count(), 0);
        QVERIFY(frontend.busyChanges.isEmpty());
        QVERIFY(frontend.counters.isEmpty());
        QVERIFY(frontend.messages.isEmpty());
    }

    void import_unreadableFile_endsWithNothingAdded() {
        testing::RecordingFrontend frontend;
        frontend.fileNames.enqueue(m_files.filePath(u"missing.txt"_s));
        const urls::ImportOutcome outcome = urls::ImportUrlFile(m_list, frontend, false);
        // A missing file still runs the import: it sets busy, writes a CSV and adds nothing,
        // without a message.
        QVERIFY(outcome.ran);
        QVERIFY(!outcome.fileRead);
        QCOMPARE(m_list.count(), 0);
        QVERIFY(frontend.messages.isEmpty());
        QVERIFY(!outcome.csvPath.isEmpty());
        QCOMPARE(frontend.busyChanges, busyOnce);
    }

    void import_overflowFileCannotBeWritten_saysSo() {
        // A regular file stands where a folder is needed, so the overflow file under the program
        // folder cannot be created.
        const QString blocker = m_files.filePath(u"blocker"_s);
        QVERIFY(testing::WriteBytes(blocker, "x"));
        web::SetProgramFolder(blocker + u"/home"_s);
        QString text;
        for (int id = 1; id <= 1001; ++id) {
            text += Line(id) + u"\r\n"_s;
        }
        testing::RecordingFrontend frontend;
        frontend.fileNames.enqueue(urlFile(u"over.txt"_s, text));
        const urls::ImportOutcome outcome = urls::ImportUrlFile(m_list, frontend, false);
        // The first 1000 entries are still added; the second message reports the failed overflow
        // file and names the blocking path in native separators.
        QCOMPARE(m_list.count(), 1000);
        QVERIFY(outcome.overflowFile.isEmpty());
        QCOMPARE(frontend.messages.size(), 2);
        QVERIFY(frontend.messages.at(1).contains(u"超出的网址"_s));
        QVERIFY(frontend.messages.at(1).contains(QDir::toNativeSeparators(blocker)));
    }

    void import_readsEachTitleFromTheJdItemPageOfItsId() {
        testing::FixtureServer server;
        QVERIFY(server.started());
        ServeItemPageMarkers(server);
        // The title is the text inside the h1, whatever attributes the tag carries.
        server.serve(u"http://item.jd.com/11.html"_s,
                     web::ToGbk(u"<html><h1 class=\"t\">华为 手机 红色</h1></html>"_s));
        server.serve(u"http://item.jd.com/13.html"_s, web::ToGbk(u"<h1>第三件</h1>"_s));

        testing::RecordingFrontend frontend;
        // The Taobao address for id 11 carries an extra parameter after the id; its title is still
        // read from the JD item page.
        frontend.fileNames.enqueue(
            urlFile(u"titles.txt"_s, u"http://item.taobao.com/item.htm?id=11&spm=a1\r\n"_s +
                                         Line(12) + u"\r\n"_s + Line(13) + u"\r\n"_s));
        urls::ImportUrlFile(m_list, frontend, false);

        QCOMPARE(m_list.entries(), (QStringList{Entry(11) + u"华为 手机 红色"_s, Entry(12),
                                                Entry(13) + u"第三件"_s}));
        const QStringList asked = server.requestedAddresses();
        for (const int id : {11, 12, 13}) {
            QVERIFY2(asked.contains(u"http://item.jd.com/%1.html"_s.arg(id)),
                     qPrintable(asked.join(u' ')));
        }
        // No request ever goes to a Taobao host.
        QVERIFY(!asked.join(u' ').contains(u"taobao"_s));
        // A page that gives nothing is read again where it lands: read, resolve, read.
        QVERIFY(asked.count(u"http://item.jd.com/12.html"_s) >= 3);
    }

    // With a set of early requests, the next titles' pages go out before a title is read; the
    // entries and the requests are those of one title after the other.
    void import_withEarlyRequests_sendsTheNextTitlesAhead() {
        testing::FixtureServer server;
        QVERIFY(server.started());
        ServeItemPageMarkers(server);
        const QList<int> ids{21, 22, 23, 24, 25, 26, 27, 28};
        QString text;
        QStringList entries;
        for (const int id : ids) {
            // Each page answers after 50 ms, so requests sent ahead are still open when the first
            // title is read.
            server.serveLate(ItemPage(id), web::ToGbk(u"<h1>第%1件</h1>"_s.arg(id)), 50ms);
            text += Line(id) + u"\r\n"_s;
            entries.append(Entry(id) + u"第%1件"_s.arg(id));
        }
        AskedAtFirstEntry frontend(server);
        frontend.fileNames.enqueue(urlFile(u"ahead.txt"_s, text));
        // The third argument turns on early requests, which the other tests leave off.
        urls::ImportUrlFile(m_list, frontend, true);

        QCOMPARE(m_list.entries(), entries);
        // When the first entry is counted, the pages for ids 21 to 26 have been asked for, but not
        // the one for 27.
        QVERIFY2(frontend.asked.contains(ItemPage(26)), qPrintable(frontend.asked.join(u' ')));
        QVERIFY(!frontend.asked.contains(ItemPage(27)));
        const QStringList asked = server.requestedAddresses();
        for (const int id : ids) {
            // Sending ahead never asks for a page twice.
            QCOMPARE(asked.count(ItemPage(id)), 1);
        }
        QCOMPARE(asked.size(), 2 * ids.size()); // and one marker page per title
    }

    // A blank title page reads no markers: with requests sent ahead, the server is asked for
    // what the titles read one after the other ask for.
    void import_withEarlyRequests_asksWhatTheSerialImportAsks() {
        // Each call builds a fresh server and clears the list, so the two runs share no requests
        // and no entries.
        const auto asked = [this](bool sendsAhead) {
            testing::FixtureServer server;
            ServeItemPageMarkers(server);
            server.serveLate(ItemPage(31), web::ToGbk(u"<h1>第一件</h1>"_s), 50ms);
            // Page 32 is only spaces, the blank title page.
            server.serveLate(ItemPage(32), "   ", 50ms);
            server.serveLate(ItemPage(33), web::ToGbk(u"<h1>第三件</h1>"_s), 50ms);
            testing::RecordingFrontend frontend;
            frontend.fileNames.enqueue(
                urlFile(u"blank.txt"_s, Line(31) + u"\r\n"_s + Line(32) + u"\r\n"_s + Line(33)));
            m_list.clear();
            urls::ImportUrlFile(m_list, frontend, sendsAhead);
            QStringList requested = server.requestedAddresses();
            // Sorted, because early requests change the order in which the server sees them but
            // must not change what it is asked.
            requested.sort();
            return requested;
        };
        const QStringList serial = asked(false);
        QCOMPARE(serial.size(), 5); // three pages, and the markers for the two titles
        QCOMPARE(asked(true), serial);
        // These entries come from the second run, with early requests; the blank page leaves id 32
        // with an empty name.
        QCOMPARE(m_list.entries(),
                 (QStringList{Entry(31) + u"第一件"_s, Entry(32), Entry(33) + u"第三件"_s}));
    }
};

QTEST_GUILESS_MAIN(TestImportUrlFile)
#include "TestImportUrlFile.moc"
