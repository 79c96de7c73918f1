// quillory-cli collect: the URL file it writes, what it prints, its exit codes.
#include "support/CliRun.h"
#include "support/Files.h"
#include "support/SandboxServer.h"
#include "urls/UrlFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// One sandbox serves every slot. It is started in initTestCase, writes a manifest of its shops,
// and the 49-product shop from that manifest supplies the addresses and expected ids. cli() runs
// quillory-cli through the sandbox proxy, with a home folder shared by all runs.
class TestCollectionCommand : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Created in initTestCase, after m_folder has been checked, and kept for every slot, so the
    // tests that count requests must read the count before their own run.
    std::unique_ptr<testing::SandboxServer> m_sandbox;
    QJsonObject m_shop; ///< the sandbox shop of 49 products

    testing::CliRun cli(const QStringList& commandLine) {
        return testing::RunCli(QStringList{u"--home"_s, m_folder.filePath(u"home"_s), u"--proxy"_s,
                                           m_sandbox->proxyAddress()} +
                               commandLine);
    }

    // Builds the expected URL-file lines for the shop's item ids in manifest order, starting at
    // index from. For example, from = 46 with 49 ids gives 3 lines.
    QStringList shopLines(qsizetype from = 0) const {
        QStringList lines;
        const QJsonArray ids = m_shop[u"items"_s].toArray();
        for (qsizetype i = from; i < ids.size(); ++i) {
            lines.append(urls::UrlFileLine(ids[i].toString()));
        }
        return lines;
    }

private Q_SLOTS:
    // The manifest is read only after the sandbox has started, since the sandbox writes it. If
    // several shops have 49 products, the last one wins; if none does, QVERIFY fails.
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        const QString manifest = m_folder.filePath(u"manifest.json"_s);
        m_sandbox =
            std::make_unique<testing::SandboxServer>(QStringList{u"--manifest"_s, manifest}, false);
        QVERIFY(m_sandbox->started());
        const QJsonArray shops =
            QJsonDocument::fromJson(testing::ReadBytes(manifest)).object()[u"shops"_s].toArray();
        for (const QJsonValue& shop : shops) {
            if (shop[u"productCount"_s].toInt() == 49) {
                m_shop = shop.toObject();
            }
        }
        QVERIFY(!m_shop.isEmpty());
    }

    void collectShop_writesEveryProductAndPrintsTheSummary() {
        const QString out = m_folder.filePath(u"shop.txt"_s);
        const testing::CliRun run = cli({u"collect"_s, u"--mode"_s, u"shop"_s, u"--address"_s,
                                         m_shop[u"home"_s].toString(), u"--out"_s, out});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(testing::ReadBytes(out), urls::UrlFileBytes(shopLines()));
        const QStringList printed = run.out.split(u'\n', Qt::SkipEmptyParts);
        // The 50 printed lines are one id line for each of the 49 products plus the closing
        // summary. The progress text goes to stderr.
        QCOMPARE(printed.size(), 50);
        QVERIFY(
            printed.first().startsWith(u"网址ID:"_s + m_shop[u"items"_s][0].toString() + u"："_s));
        QCOMPARE(printed.last(), u"网址采集完成，成功采集49条记录，重复记录0条"_s);
        QVERIFY(run.err.contains(u"正在采集网址..."_s));
    }

    // The list holds the last three ids (46 to 48), so 49 are collected and 3 are counted as
    // duplicates. The expected file is those three known lines followed by ids 0 to 45.
    void collectWithList_countsItsIdsAsDuplicates() {
        const QString list = m_folder.filePath(u"known.txt"_s);
        QVERIFY(urls::WriteUrlFile(list, shopLines(46)));
        const QString out = m_folder.filePath(u"merged.txt"_s);
        const testing::CliRun run =
            cli({u"collect"_s, u"--mode"_s, u"shop"_s, u"--address"_s, m_shop[u"home"_s].toString(),
                 u"--list"_s, list, u"--out"_s, out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.endsWith(u"网址采集完成，成功采集49条记录，重复记录3条\n"_s));
        // The file holds the whole list: the known products first, then the new ones.
        QCOMPARE(testing::ReadBytes(out),
                 urls::UrlFileBytes(shopLines(46) + shopLines().mid(0, 46)));
    }

    void collectCategory_andItem() {
        const QString out = m_folder.filePath(u"category.txt"_s);
        testing::CliRun run =
            cli({u"collect"_s, u"--mode"_s, u"category"_s, u"--address"_s,
                 m_shop[u"categories"_s][1][u"address"_s].toString(), u"--out"_s, out});
        QCOMPARE(run.exitCode, 0);
        // URL-file lines end in CRLF, so counting "\r\n" gives the number of products collected
        // for category 1.
        QCOMPARE(testing::ReadBytes(out).count("\r\n"),
                 m_shop[u"categories"_s][1][u"productCount"_s].toInt());

        const QString id = m_shop[u"items"_s][0].toString();
        // The same out path is reused, and the item run must replace the category lines with a
        // single line instead of appending to them.
        run = cli({u"collect"_s, u"--mode"_s, u"item"_s, u"--address"_s,
                   u"http://item.jd.com/"_s + id + u".html"_s, u"--out"_s, out});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(testing::ReadBytes(out), urls::UrlFileBytes({urls::UrlFileLine(id)}));
    }

    // A marketplace refusal exits with code 1, prints the message and the tool address on stdout,
    // and never creates the out file.
    void refusedAddress_printsTheMessageAndFails() {
        const QString out = m_folder.filePath(u"refused.txt"_s);
        const testing::CliRun run = cli({u"collect"_s, u"--mode"_s, u"shop"_s, u"--address"_s,
                                         u"http://shop.paipai.com/1"_s, u"--out"_s, out});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.contains(u"你输入的是拍拍商品"_s));
        QVERIFY(
            run.out.contains(u"\nOpen in a browser: http://soft.quillory.com/soft/vintrel\n"_s));
        QVERIFY(!QFile::exists(out));
    }

    // A --list file that cannot be read exits with code 1 and writes no out file.
    void unreadableList_fails() {
        const testing::CliRun run =
            cli({u"collect"_s, u"--mode"_s, u"shop"_s, u"--address"_s, m_shop[u"home"_s].toString(),
                 u"--list"_s, m_folder.filePath(u"missing.txt"_s), u"--out"_s,
                 m_folder.filePath(u"never.txt"_s)});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!QFile::exists(m_folder.filePath(u"never.txt"_s)));
    }

    // Missing parent folders of --out are created.
    void outInAMissingFolder_isWrittenThere() {
        const QString out = m_folder.filePath(u"new/deeper/shop.txt"_s);
        const testing::CliRun run = cli({u"collect"_s, u"--mode"_s, u"shop"_s, u"--address"_s,
                                         m_shop[u"home"_s].toString(), u"--out"_s, out});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(testing::ReadBytes(out), urls::UrlFileBytes(shopLines()));
    }

    // The fixtures live in the shared m_folder and are made while the data function runs. A file
    // named blocker stands where the folder of blocker/x.txt would have to be, and a folder named
    // taken.txt stands where the file would be.
    void outThatCannotBeWritten_isRefusedBeforeAnyRequest_data() {
        QTest::addColumn<QString>("out");
        QVERIFY(testing::WriteBytes(m_folder.filePath(u"blocker"_s), "x"));
        QVERIFY(QDir(m_folder.path()).mkpath(u"taken.txt"_s));
        QTest::newRow("a file where its folder would be") << m_folder.filePath(u"blocker/x.txt"_s);
        QTest::newRow("a folder where the file would be") << m_folder.filePath(u"taken.txt"_s);
    }
    // Exit code 2, an empty stdout and an unchanged request count show that the out path is
    // checked before any network request.
    void outThatCannotBeWritten_isRefusedBeforeAnyRequest() {
        QFETCH(QString, out);
        const qsizetype requests = m_sandbox->requests().size();
        const testing::CliRun run = cli({u"collect"_s, u"--mode"_s, u"shop"_s, u"--address"_s,
                                         m_shop[u"home"_s].toString(), u"--out"_s, out});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(u"Cannot write %1: "_s.arg(out)), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        QCOMPARE(m_sandbox->requests().size(), requests);
    }

    void itemModeWithoutAJdItemAddress_isRefusedBeforeAnyRequest_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("JD shop") << u"http://mall.jd.com/index-1102.html"_s;
        QTest::newRow("another site") << u"http://example.com/x"_s;
        QTest::newRow("Taobao item") << u"http://item.taobao.com/item.htm?id=5"_s;
    }
    // In the command, this address check comes first. Even an address from another marketplace
    // gets this refusal with exit code 2, instead of the marketplace refusal with exit code 1.
    void itemModeWithoutAJdItemAddress_isRefusedBeforeAnyRequest() {
        QFETCH(QString, address);
        const QString out = m_folder.filePath(u"not-an-item.txt"_s);
        const qsizetype requests = m_sandbox->requests().size();
        const testing::CliRun run =
            cli({u"collect"_s, u"--mode"_s, u"item"_s, u"--address"_s, address, u"--out"_s, out});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith(u"--mode item takes a JD item address "
                                    u"http://item.jd.com/N.html, not %1.\n"_s.arg(address)),
                 qPrintable(run.err));
        QCOMPARE(run.out, QString());
        QCOMPARE(m_sandbox->requests().size(), requests);
        QVERIFY(!QFile::exists(out));
    }

    // Every row is a usage error and must exit with code 2. In the "value missing" row, --out is
    // the last argument and has no value.
    void badCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        const QStringList address{u"--address"_s, u"http://mall.jd.com/index-1.html"_s};
        const QStringList out{u"--out"_s, u"x.txt"_s};
        QTest::newRow("no mode") << QStringList{u"collect"_s} + address + out;
        QTest::newRow("unknown mode")
            << QStringList{u"collect"_s, u"--mode"_s, u"全部"_s} + address + out;
        QTest::newRow("no address") << QStringList{u"collect"_s, u"--mode"_s, u"shop"_s} + out;
        QTest::newRow("no out") << QStringList{u"collect"_s, u"--mode"_s, u"shop"_s} + address;
        QTest::newRow("value missing") << QStringList{u"collect"_s, u"--mode"_s, u"shop"_s} +
                                              address + QStringList{u"--out"_s};
        QTest::newRow("unknown option")
            << QStringList{u"collect"_s, u"--mode"_s, u"shop"_s, u"--fast"_s, u"1"_s} + address +
                   out;
    }
    void badCommandLine() {
        QFETCH(QStringList, arguments);
        QCOMPARE(cli(arguments).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestCollectionCommand)
#include "TestCollectionCommand.moc"
