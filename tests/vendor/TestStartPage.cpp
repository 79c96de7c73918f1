// Reading the vendor's start page from the primary or secondary host, and the vendor command.
#include "support/CliRun.h"
#include "support/FixtureServer.h"
#include "support/SandboxServer.h"
#include "vendor/StartPage.h"
#include "vendor/VendorServer.h"
#include "web/Gbk.h"
#include "web/Network.h"

#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestStartPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Two short 300 ms limits keep the tests quick when a host doesn't answer.
    void initTestCase() { web::SetWaitLimits({300ms, 300ms}); }

    // The sandbox options decide which host answers; an empty answeringHost means neither does.
    void hosts_data() {
        QTest::addColumn<QStringList>("sandboxOptions");
        QTest::addColumn<QString>("answeringHost");
        const vendor::VendorHosts hosts;
        QTest::newRow("primary") << QStringList() << hosts.primary;
        QTest::newRow("secondary when the primary is down")
            << QStringList{u"--no-primary"_s} << hosts.secondary;
        QTest::newRow("neither") << QStringList{u"--no-vendor"_s} << QString();
    }
    void hosts() {
        QFETCH(QStringList, sandboxOptions);
        QFETCH(QString, answeringHost);
        const testing::SandboxServer sandbox(sandboxOptions);
        QVERIFY(sandbox.started());

        vendor::VendorParameters parameters;
        const vendor::StartPageOutcome outcome = vendor::ReadStartPage(parameters);
        QCOMPARE(outcome.host, answeringHost);
        // With no answer, nothing is parsed: the slots stay at their defaults and no server folder
        // is set.
        if (answeringHost.isEmpty()) {
            QVERIFY(!outcome.markerFound);
            QCOMPARE(parameters.slots, vendor::DefaultParameterSlots());
            QVERIFY(parameters.serverFolder.isEmpty());
            return;
        }
        QVERIFY(outcome.markerFound);
        QVERIFY(outcome.pairsFound);
        // The folder is derived from slot 1, and the sandbox's slot 1 is long enough for the
        // exchange to change it.
        QCOMPARE(parameters.serverFolder, vendor::ServerFolderFromSlot(parameters.slots.at(1)));
        QVERIFY(parameters.serverFolder != parameters.slots.at(1));
        QVERIFY(parameters.slots.at(0).startsWith(u"http://"_s));
        // The query is a fresh random number, the path the start page's.
        const QStringList requested = sandbox.requestedAddresses();
        QVERIFY(!requested.isEmpty());
        // The request is the start page address followed by '?' and its query.
        QVERIFY(requested.last().startsWith(
            vendor::VendorAddress(answeringHost, vendor::path::StartPage()) + u'?'));
    }

    // What the page holds decides what is taken from it: the marker, then at least one "#".
    void pages_data() {
        QTest::addColumn<QString>("primaryPage");
        QTest::addColumn<QString>("secondaryPage");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("markerFound");
        QTest::addColumn<QStringList>("slots");
        QTest::addColumn<QString>("serverFolder");
        const vendor::VendorHosts hosts;
        const QStringList defaults = vendor::DefaultParameterSlots();
        const QString address = u"http://item.jd.com/7.html"_s;
        // The page puts the marker "skellan" in slot 0, the address in slot 7 and a 16-character
        // value in slot 1.
        const QString pairs = u"skellan#0#"_s + address + u"#7#abcdefghijklmnop#1#"_s;
        QStringList read = defaults;
        read[0] = u"skellan"_s;
        read[7] = address;
        read[1] = u"abcdefghijklmnop"_s;

        QTest::newRow("marker and pairs")
            << pairs << QString() << hosts.primary << true << read << u"aicdnfghbjklmeop"_s;
        // Leading blanks survive into slot 0, and the marker is still found.
        QStringList untrimmed = read;
        untrimmed[0] = u"  skellan"_s;
        QTest::newRow("the answer is parsed untrimmed")
            << u"  "_s + pairs << QString() << hosts.primary << true << untrimmed
            << u"aicdnfghbjklmeop"_s;
        // The page names no slot 1, so the folder comes from the default slot 1.
        QStringList slotOneUnnamed = defaults;
        slotOneUnnamed[0] = u"skellan"_s;
        slotOneUnnamed[7] = address;
        QTest::newRow("folder from the default slot 1")
            << u"skellan#0#"_s + address + u"#7#"_s << QString() << hosts.primary << true
            << slotOneUnnamed << vendor::ServerFolderFromSlot(defaults.at(1));
        // The primary answers without the marker, so nothing is taken and the secondary isn't
        // asked, even though its page is valid.
        QTest::newRow("pairs without the marker")
            << u"vendor#0#"_s + address + u"#7#"_s << pairs << hosts.primary << false << defaults
            << QString();
        // With the marker present but no "#", the marker counts as found, yet no slot changes and
        // no folder is set.
        QTest::newRow("marker without a hash")
            << u"skellan"_s << QString() << hosts.primary << true << defaults << QString();
        // An answer made only of blanks counts as blank, so the secondary is asked and read.
        QTest::newRow("blank primary, secondary read")
            << u"   "_s << pairs << hosts.secondary << true << read << u"aicdnfghbjklmeop"_s;
    }
    void pages() {
        QFETCH(QString, primaryPage);
        QFETCH(QString, secondaryPage);
        QFETCH(QString, host);
        QFETCH(bool, markerFound);
        QFETCH(QStringList, slots);
        QFETCH(QString, serverFolder);
        testing::FixtureServer server;
        QVERIFY(server.started());
        const vendor::VendorHosts hosts;
        const QString path = vendor::path::StartPage();
        // Each request carries a fresh random query, so the page is served for any query.
        server.serveAnyQuery(vendor::VendorAddress(hosts.primary, path), web::ToGbk(primaryPage));
        server.serveAnyQuery(vendor::VendorAddress(hosts.secondary, path),
                             web::ToGbk(secondaryPage));

        vendor::VendorParameters parameters;
        const vendor::StartPageOutcome outcome = vendor::ReadStartPage(parameters);
        QCOMPARE(outcome.host, host);
        QCOMPARE(outcome.markerFound, markerFound);
        QCOMPARE(parameters.slots, slots);
        QCOMPARE(parameters.serverFolder, serverFolder);
        // The secondary host is asked only after a blank answer of the primary.
        QCOMPARE(server.requestedAddresses().size(), host == hosts.secondary ? 2 : 1);
    }

    // The vendor command names the answering host and whether it was the primary or the secondary.
    void vendorCommand_data() {
        QTest::addColumn<QStringList>("sandboxOptions");
        QTest::addColumn<QString>("answered"); // "" when neither host answers
        const vendor::VendorHosts hosts;
        QTest::newRow("primary") << QStringList() << hosts.primary + u" (primary host)"_s;
        QTest::newRow("secondary")
            << QStringList{u"--no-primary"_s} << hosts.secondary + u" (secondary host)"_s;
        QTest::newRow("neither") << QStringList{u"--no-vendor"_s} << QString();
    }
    void vendorCommand() {
        QFETCH(QStringList, sandboxOptions);
        QFETCH(QString, answered);
        const testing::SandboxServer sandbox(sandboxOptions, false);
        QVERIFY(sandbox.started());
        // The command runs through the sandbox's proxy, so both vendor hosts resolve to the
        // sandbox.
        const testing::CliRun run =
            testing::RunCli({u"--verbose"_s, u"--proxy"_s, sandbox.proxyAddress(), u"vendor"_s});
        // When neither host answers, the command exits with 1 and its output starts with the
        // message below.
        if (answered.isEmpty()) {
            QCOMPARE(run.exitCode, 1);
            QVERIFY(run.out.startsWith(u"Neither vendor host answered"_s));
            return;
        }
        QCOMPARE(run.exitCode, 0);
        const QJsonObject manifest = sandbox.manifest();
        const QStringList lines = run.out.split(u'\n');
        QVERIFY(lines.contains(u"Answered: "_s + answered));
        QVERIFY(lines.contains(u"Marker \"skellan\": found"_s));
        // The printed folder and slot 7 must match the values the sandbox's manifest reports.
        QVERIFY(lines.contains(u"ServerFolder: "_s + manifest[u"serverFolder"_s].toString()));
        QVERIFY(lines.contains(u"slot 7: "_s + manifest[u"sampleItemAddress"_s].toString()));
        // Slot 0 is printed holding an http address.
        QVERIFY(!lines.filter(u"slot 0: http://"_s).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStartPage)
#include "TestStartPage.moc"
