// quillory-cli shop: the category lines, the location, the texts of a choice, the exit codes.
#include "support/CliRun.h"
#include "support/SandboxServer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Run = testing::CliRun;

// Runs the command-line tool against a sandbox server. Expected output is built from the manifest
// the sandbox writes, so tests follow its data instead of fixed names.
class TestOwnShopCommand : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<testing::SandboxServer> m_sandbox;
    QJsonObject m_shop; ///< the sandbox's first own shop

    // Every run uses a home folder inside the temporary directory and sends its traffic through
    // the sandbox proxy.
    Run cli(const QStringList& commandLine) {
        return testing::RunCli(QStringList{u"--home"_s, m_folder.filePath(u"home"_s), u"--proxy"_s,
                                           m_sandbox->proxyAddress()} +
                               commandLine);
    }

    // The row is 0-based. The expected output line is its 1-based number, a tab, then this line
    // and id.
    QString categoryLine(int row) const {
        const QJsonValue category = m_shop[u"categories"_s][row];
        return category[u"line"_s].toString() + u'\t' + category[u"id"_s].toString();
    }

private Q_SLOTS:
    // The sandbox writes the manifest at start, and it is read once for all slots. At least three
    // categories are required because the choice test picks positions 1 and 3.
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        const QString manifest = m_folder.filePath(u"manifest.json"_s);
        m_sandbox =
            std::make_unique<testing::SandboxServer>(QStringList{u"--manifest"_s, manifest}, false);
        QVERIFY(m_sandbox->started());
        QFile file(manifest);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_shop = QJsonDocument::fromJson(file.readAll()).object()[u"ownShops"_s][0].toObject();
        QVERIFY(m_shop[u"categories"_s].toArray().size() >= 3);
    }

    void shop_printsTheCategoriesAndTheLocation() {
        const Run run = cli({u"shop"_s, u"--address"_s, m_shop[u"home"_s].toString()});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        const qsizetype count = m_shop[u"categories"_s].toArray().size();
        // One line per category, then the location line last.
        QCOMPARE(lines.size(), count + 1);
        for (int row = 0; row < count; ++row) {
            QCOMPARE(lines.at(row), QString::number(row + 1) + u'\t' + categoryLine(row));
        }
        QCOMPARE(lines.last(), u"shopLocation: "_s + m_shop[u"locationState"_s].toString() + u'/' +
                                   m_shop[u"locationCity"_s].toString());
    }

    void choose_printsTheTwoTexts() {
        // --choose takes 1-based positions, so "1,3" means rows 0 and 2. Names end with a comma,
        // and ids begin and end with one.
        const Run run =
            cli({u"shop"_s, u"--address"_s, m_shop[u"home"_s].toString(), u"--choose"_s, u"1,3"_s});
        QCOMPARE(run.exitCode, 0);
        const QStringList first = categoryLine(0).split(u'\t');
        const QStringList third = categoryLine(2).split(u'\t');
        QVERIFY(run.out.endsWith(u"shopCategoryNames: "_s + first.at(0) + u',' + third.at(0) +
                                 u",\nshopCategoryIds: ,"_s + first.at(1) + u',' + third.at(1) +
                                 u",\n"_s));
    }

    void refusedAddress_printsTheMessageAndFails() {
        const Run run = cli({u"shop"_s, u"--address"_s, u"shop1.taobao.com"_s});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.startsWith(u"输入自己店的首页网址，http://开头"_s));
    }

    void notAnOwnShopPage_saysSoAndFails_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("JD shop") << u"http://mall.jd.com/index-1102.html"_s;
        QTest::newRow("unknown site") << u"http://example.com/x"_s;
    }
    void notAnOwnShopPage_saysSoAndFails() {
        QFETCH(QString, address);
        // A page with neither shop categories nor a location prints nothing on standard output.
        // The message ends standard error, and the exit code is 1.
        const Run run = cli({u"shop"_s, u"--address"_s, address});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.endsWith(u"%1 is not an own shop's home page: it shows no shop categories "
                                  u"and no location.\n"_s.arg(address)),
                 qPrintable(run.err));
    }

    void badCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no address") << QStringList{u"shop"_s};
        QTest::newRow("no value") << QStringList{u"shop"_s, u"--address"_s};
        QTest::newRow("unknown option")
            << QStringList{u"shop"_s, u"--address"_s, u"http://x.test/"_s, u"--all"_s, u"1"_s};
        // Positions start at 1, so 0 counts as a bad command line.
        QTest::newRow("position 0")
            << QStringList{u"shop"_s, u"--address"_s, u"http://x.test/"_s, u"--choose"_s, u"0,1"_s};
        QTest::newRow("not a number")
            << QStringList{u"shop"_s, u"--address"_s, u"http://x.test/"_s, u"--choose"_s, u"a"_s};
    }
    void badCommandLine() {
        QFETCH(QStringList, arguments);
        // Every malformed command line exits with 2, apart from the code 1 used for refused or
        // foreign addresses.
        QCOMPARE(cli(arguments).exitCode, 2);
    }

    void chooseBeyondTheList_isABadCommandLine() {
        const Run run =
            cli({u"shop"_s, u"--address"_s, m_shop[u"home"_s].toString(), u"--choose"_s, u"99"_s});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!run.out.contains(u"shopCategoryIds"_s));
    }
};

QTEST_GUILESS_MAIN(TestOwnShopCommand)
#include "TestOwnShopCommand.moc"
