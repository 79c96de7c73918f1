// quillory-cli as a whole: its usage, the refused command lines of every command, and the exit
// codes of copy against the sandbox market.
#include "support/CliRun.h"
#include "support/SandboxServer.h"
#include "urls/UrlFile.h"
#include "web/Gbk.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString usage = u"Usage: quillory-cli [global options] "_s;

} // namespace

class TestCli : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<testing::SandboxServer> m_sandbox;

    // Global options that keep a run off the network: nothing listens at that port.
    QStringList offline() const {
        return {u"--home"_s, m_folder.filePath(u"home"_s), u"--proxy"_s, u"http://127.0.0.1:1"_s};
    }

    testing::CliRun copy(const QStringList& options, const QStringList& globalOptions = {}) const {
        return testing::RunCli(globalOptions +
                               QStringList{u"--home"_s, m_folder.filePath(u"home"_s), u"--proxy"_s,
                                           m_sandbox->proxyAddress(), u"--waits"_s, u"300,1000"_s,
                                           u"copy"_s} +
                               options);
    }

    QString itemWithNote(const QString& note) const {
        for (const QJsonValue item : m_sandbox->manifest()[u"items"_s].toArray()) {
            if (item[u"note"_s].toString() == note) {
                return item[u"id"_s].toString();
            }
        }
        return {};
    }

    QString item(const QString& shopName, bool copied) const {
        for (const QJsonValue shop : m_sandbox->manifest()[u"shops"_s].toArray()) {
            if (shop[u"name"_s].toString() != shopName) {
                continue;
            }
            for (const QJsonObject& item : m_sandbox->shopItems(shop[u"shopId"_s].toString())) {
                if (item[u"failureReason"_s].toString().isEmpty() == copied) {
                    return item[u"id"_s].toString();
                }
            }
        }
        return {};
    }

    QString urlFile(const QString& name, const QStringList& ids) const {
        QStringList lines;
        for (const QString& id : ids) {
            lines.append(urls::UrlFileLine(id));
        }
        QFile file(m_folder.filePath(name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(web::ToGbk(lines.join(u"\r\n"_s) + u"\r\n"_s));
        }
        return file.fileName();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        QFile blocker(m_folder.filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        m_sandbox = std::make_unique<testing::SandboxServer>(QStringList(), false);
        QVERIFY(m_sandbox->started());
    }
    void cleanupTestCase() { m_sandbox.reset(); }

    void help_listsEveryCommand() {
        const testing::CliRun run = testing::RunCli({u"--help"_s});
        QCOMPARE(run.exitCode, 0);
        for (const QString& command :
             {u"vendor"_s, u"import FILE"_s, u"item ID"_s, u"collect --mode"_s, u"shop --address"_s,
              u"copy --urls"_s}) {
            QVERIFY2(run.out.contains(u"\n  "_s + command), qPrintable(command));
        }
    }

    void badCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("usageLine"); // how the usage the refusal shows begins
        QTest::addColumn<QString>("problem");   // part of the reason it gives
        const QString general = u"Usage: quillory-cli [global options] <command>"_s;
        QTest::newRow("no command") << QStringList() << general << u"No command"_s;
        QTest::newRow("unknown command")
            << QStringList{u"frobnicate"_s} << general << u"frobnicate"_s;
        QTest::newRow("unknown global option")
            << QStringList{u"--colour"_s, u"red"_s, u"vendor"_s} << general << u"--colour"_s;
        QTest::newRow("global option without value")
            << QStringList{u"--vendor-host"_s} << general << u"--vendor-host"_s;
        QTest::newRow("waits not two numbers")
            << QStringList{u"--waits"_s, u"5"_s, u"vendor"_s} << general << u"--waits"_s;
        QTest::newRow("vendor with an argument")
            << QStringList{u"vendor"_s, u"extra"_s} << usage + u"vendor"_s << u"extra"_s;
        QTest::newRow("import without a file")
            << QStringList{u"import"_s} << usage + u"import FILE"_s << u"Missing"_s;
        QTest::newRow("import of two files") << QStringList{u"import"_s, u"a.txt"_s, u"b.txt"_s}
                                             << usage + u"import FILE"_s << u"b.txt"_s;
        QTest::newRow("import of a name without txt")
            << QStringList{u"import"_s, u"list.csv"_s} << usage + u"import FILE"_s << u"txt"_s;
        QTest::newRow("item with another format")
            << QStringList{u"item"_s, u"1"_s, u"--format"_s, u"csv"_s} << usage + u"item ID"_s
            << u"--format"_s;
        QTest::newRow("item with an unknown option")
            << QStringList{u"item"_s, u"1"_s, u"--fast"_s} << usage + u"item ID"_s << u"fast"_s;
        QTest::newRow("collect without --out")
            << QStringList{u"collect"_s, u"--mode"_s, u"shop"_s, u"--address"_s, u"http://x/"_s}
            << usage + u"collect"_s << u"--out"_s;
        QTest::newRow("collect in another mode")
            << QStringList{u"collect"_s,   u"--mode"_s, u"all"_s,  u"--address"_s,
                           u"http://x/"_s, u"--out"_s,  u"x.txt"_s}
            << usage + u"collect"_s << u"--mode"_s;
        QTest::newRow("shop choosing position 0")
            << QStringList{u"shop"_s, u"--address"_s, u"http://x/"_s, u"--choose"_s, u"0,1"_s}
            << usage + u"shop"_s << u"--choose"_s;
        QTest::newRow("shop without a value")
            << QStringList{u"shop"_s, u"--address"_s} << usage + u"shop"_s << u"--address"_s;
        QTest::newRow("copy without --urls")
            << QStringList{u"copy"_s, u"--csv"_s, u"a.csv"_s} << usage + u"copy"_s << u"--urls"_s;
        QTest::newRow("copy to a name in capitals")
            << QStringList{u"copy"_s, u"--urls"_s, u"a.txt"_s, u"--csv"_s, u"a.CSV"_s}
            << usage + u"copy"_s << u"文件名要‘.csv’为扩展名"_s;
        QTest::newRow("copy with a percentage of letters")
            << QStringList{u"copy"_s,  u"--urls"_s,          u"a.txt"_s, u"--csv"_s,
                           u"a.csv"_s, u"--price-percent"_s, u"abc"_s}
            << usage + u"copy"_s << u"请输入1至100之间的数字"_s;
        QTest::newRow("copy with six decimals")
            << QStringList{u"copy"_s,  u"--urls"_s,           u"a.txt"_s, u"--csv"_s,
                           u"a.csv"_s, u"--price-decimals"_s, u"6"_s}
            << usage + u"copy"_s << u"请输入1至5之间的数字"_s;
        QTest::newRow("copy with another format")
            << QStringList{u"copy"_s,  u"--urls"_s,   u"a.txt"_s, u"--csv"_s,
                           u"a.csv"_s, u"--format"_s, u"csv"_s}
            << usage + u"copy"_s << u"--format"_s;
    }
    void badCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, usageLine);
        QFETCH(QString, problem);
        const testing::CliRun run = testing::RunCli(offline() + arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(u'\n' + usageLine) || run.err.startsWith(usageLine),
                 qPrintable(run.err));
        QVERIFY2(run.err.contains(problem), qPrintable(run.err));
        QCOMPARE(run.out, QString());
    }

    void copy_everyProductCopied_exitsWithZero() {
        const QString id = item(u"京品专营店1"_s, true);
        QVERIFY(!id.isEmpty());
        const QString csv = m_folder.filePath(u"all.csv"_s);
        const testing::CliRun run =
            copy({u"--urls"_s, urlFile(u"all.txt"_s, {id}), u"--csv"_s, csv});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(u"copied: 1, failed: 0\n"_s), qPrintable(run.out));
        QVERIFY(QFile::exists(csv));
    }

    void copy_someProductsFailed_exitsWithOne() {
        const QString copied = item(u"京品专营店1"_s, true);
        const QString failing = item(u"故障测试店"_s, false);
        QVERIFY(!copied.isEmpty() && !failing.isEmpty());
        const testing::CliRun run = copy({u"--urls"_s, urlFile(u"some.txt"_s, {copied, failing}),
                                          u"--csv"_s, m_folder.filePath(u"some.csv"_s)});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains(u"copied: 1, failed: 1\n"_s), qPrintable(run.out));
        // The gateway was asked for the copied product; its secret shows nowhere.
        QVERIFY(!run.out.contains(u"ijdcm"_s) && !run.err.contains(u"ijdcm"_s));
    }

    void copy_thatCannotStart_exitsWithTwo_data() {
        QTest::addColumn<QString>("urls");
        QTest::addColumn<QString>("csv");
        QTest::newRow("unreadable URL file")
            << u"missing.txt"_s << m_folder.filePath(u"unread.csv"_s);
        // A file stands where the CSV file's folder would have to be.
        QTest::newRow("CSV file that cannot be created")
            << QString() << m_folder.filePath(u"blocker/x.csv"_s);
    }
    void copy_thatCannotStart_exitsWithTwo() {
        QFETCH(QString, urls);
        QFETCH(QString, csv);
        const QString urlPath = urls.isEmpty()
                                    ? urlFile(u"start.txt"_s, {item(u"京品专营店1"_s, true)})
                                    : m_folder.filePath(urls);
        const testing::CliRun run = copy({u"--urls"_s, urlPath, u"--csv"_s, csv});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!run.out.contains(u"copied:"_s));
        QVERIFY(!QFile::exists(csv));
    }

    void verbose_warnsOfAbandonedFetches_quietWithout() {
        const QString id = itemWithNote(u"an empty answer"_s);
        QVERIFY(!id.isEmpty());
        const QStringList options{u"--urls"_s, urlFile(u"empty.txt"_s, {id}), u"--csv"_s,
                                  m_folder.filePath(u"empty.csv"_s)};
        const QString warning = u"quillory.web: gave up fetching http://item.jd.com/%1.html - an "
                                u"empty answer\n"_s.arg(id);

        const testing::CliRun quiet = copy(options);
        QCOMPARE(quiet.exitCode, 1);
        QVERIFY2(!quiet.err.contains(u"quillory."_s), qPrintable(quiet.err));
        const testing::CliRun verbose = copy(options, {u"--verbose"_s});
        QCOMPARE(verbose.exitCode, 1);
        QVERIFY2(verbose.err.contains(warning), qPrintable(verbose.err));
    }

    void verbose_warnsOfFailedWrites() {
        if (!QFileInfo::exists(u"/dev/full"_s)) {
            QSKIP("needs /dev/full, a file every write to fails");
        }
        const QString csv = m_folder.filePath(u"full.csv"_s);
        QVERIFY(QFile::link(u"/dev/full"_s, csv));
        const testing::CliRun run = copy(
            {u"--urls"_s, urlFile(u"full.txt"_s, {item(u"京品专营店1"_s, true)}), u"--csv"_s, csv},
            {u"--verbose"_s});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(
                     u"quillory.copyrun: could not write %1 - No space left on device"_s.arg(csv)),
                 qPrintable(run.err));
    }

    // A request given up for want of an answer leaves nothing behind when the program ends (the
    // sanitizer build fails on any leak at exit).
    void vendor_whoseHostsNeverAnswer_exitsWithOne() {
        QTcpServer silent; // listens, but the test reads and answers nothing while the command runs
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const testing::CliRun run =
            testing::RunCli({u"--home"_s, m_folder.filePath(u"home"_s), u"--proxy"_s,
                             u"http://127.0.0.1:%1"_s.arg(silent.serverPort()), u"--waits"_s,
                             u"50,50"_s, u"vendor"_s});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.startsWith(u"Neither vendor host answered"_s), qPrintable(run.out));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "TestCli.moc"
