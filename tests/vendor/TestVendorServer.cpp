// The vendor server's page paths and the marked pages read from its two hosts.
#include "support/FixtureServer.h"
#include "vendor/VendorServer.h"
#include "web/Gbk.h"
#include "web/Network.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Checks the vendor page paths against fixed strings, and the two-host fallback of FetchMarkedPage
// against an in-test server.
class TestVendorServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Both wait limits are cut to 300 ms so that a fetch the in-test server does not answer ends
    // soon instead of holding up the run.
    void initTestCase() { web::SetWaitLimits({300ms, 300ms}); }

    void paths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        const QString folder = u" f1 "_s; // the server folder is used trimmed
        // The paths built without a folder (start page, version file, item page markers) all sit
        // under /soft/torvane.
        QTest::newRow("start page")
            << vendor::path::StartPage() << u"/soft/torvane/torvane2.2.htm"_s;
        QTest::newRow("version") << vendor::path::VersionFile() << u"/soft/torvane/s_ver.txt"_s;
        QTest::newRow("item page markers")
            << vendor::path::ItemPageMarkers() << u"/soft/torvane/getsp.htm"_s;
        QTest::newRow("collection parameters")
            << vendor::path::CollectionParameters(folder) << u"/soft/torvane/f1/copy_fwz21.htm"_s;
        // The folder " f1 " shows up as "f1" in every expected path; only the shop page markers
        // lie under /soft/skellan rather than /soft/torvane.
        QTest::newRow("shop page markers")
            << vendor::path::ShopPageMarkers(folder) << u"/soft/skellan/f1/c_f_mydp.htm"_s;
        QTest::newRow("description picture marker")
            << vendor::path::DescriptionPictureMarker(folder) << u"/soft/torvane/f1/copy_s2.asp"_s;
        QTest::newRow("picture host mark")
            << vendor::path::PictureHostMark(folder) << u"/soft/torvane/f1/copy_s6.asp"_s;
    }
    void paths() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(path, expected);
    }

    // The primary host is asked with the query; only an answer without the marker sends the
    // request to the secondary host, without the query.
    void fetchMarkedPage_data() {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("requests");
        // With the marker "mark", a primary answer containing it is taken at once and the
        // secondary is not asked, hence one request.
        QTest::newRow("primary marked") << u"mark#1#"_s << u"mark#2#"_s << u"mark#1#"_s << 1;
        QTest::newRow("primary unmarked") << u"error page"_s << u"mark#2#"_s << u"mark#2#"_s << 2;
        // An empty primary answer counts as unmarked, so the secondary is asked just as for an
        // error page.
        QTest::newRow("primary empty") << QString() << u"mark#2#"_s << u"mark#2#"_s << 2;
        // When neither answer holds the marker the result is an empty string, after both hosts
        // were asked.
        QTest::newRow("neither marked") << u"x"_s << u"y"_s << QString() << 2;
    }
    void fetchMarkedPage() {
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(QString, page);
        QFETCH(int, requests);
        testing::FixtureServer server;
        QVERIFY(server.started());
        const vendor::VendorHosts hosts;
        const QString path = u"/soft/torvane/getsp.htm"_s;
        // The primary address carries "?123", the query handed to FetchMarkedPage below; the
        // secondary address is the bare path.
        const QString primaryAddress = vendor::VendorAddress(hosts.primary, path + u"?123"_s);
        const QString secondaryAddress = vendor::VendorAddress(hosts.secondary, path);
        // Bodies are served as GBK bytes, the encoding the page text is read back from.
        server.serve(primaryAddress, web::ToGbk(primary));
        server.serve(secondaryAddress, web::ToGbk(secondary));

        QCOMPARE(vendor::FetchMarkedPage(path, u"123"_s, u"mark"_s), page);
        // mid(0, requests) keeps the first requests addresses: with 1 the list is only the
        // primary, so any request to the secondary fails the comparison; with 2 the order must be
        // primary, then secondary.
        QCOMPARE(server.requestedAddresses(),
                 (QStringList{primaryAddress, secondaryAddress}.mid(0, requests)));
    }
};

// Runs the cases without a GUI application; the .moc include after it is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestVendorServer)
#include "TestVendorServer.moc"
