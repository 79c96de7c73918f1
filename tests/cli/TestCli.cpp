// quillory-cli as a whole: its usage and help, the refused command lines of every command, the
// checks before a command goes to the network, and the exit codes of copy against the sandbox
// market.
#include "support/CliRun.h"
#include "support/SandboxServer.h"
#include "urls/UrlFile.h"
#include "web/Gbk.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Start of every usage line; the rows of badCommandLine add a command's synopsis to it.
const QString usage = u"Usage: quillory-cli [global options] "_s;

// Each command with the start of its usage line and one of its options.
const QList<std::array<QString, 3>> commandHelp{
    {u"vendor"_s, u"vendor"_s, u"-h, --help"_s},
    {u"import"_s, u"import FILE"_s, u"-h, --help"_s},
    {u"item"_s, u"item ID|URL"_s, u"--format"_s},
    {u"collect"_s, u"collect --mode"_s, u"--list"_s},
    {u"shop"_s, u"shop --address"_s, u"--choose"_s},
    {u"copy"_s, u"copy --urls"_s, u"--price-percent"_s},
};

// The exact list of accepted line forms that ends the message of a URL file holding no product.
const QString urlFileForms = u"Each line holds one of: http://item.taobao.com/item.htm?id=N, "
                             u"http://item.jd.com/N.html, or the id N."_s;

} // namespace

// One temporary folder and one sandbox market serve every test: the sandbox starts in initTestCase
// and stops in cleanupTestCase.
class TestCli : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Held by pointer so it is made only after the folder has been checked and goes away at a
    // chosen point, in cleanupTestCase.
    std::unique_ptr<testing::SandboxServer> m_sandbox;

    // Global options that keep a run off the network: nothing listens at that port.
    QStringList offline() const {
        // Port 1 of the local host: nothing listens there, so a command that does go to the
        // network fails with the proxy message.
        return {u"--home"_s, m_folder.filePath(u"home"_s), u"--proxy"_s, u"http://127.0.0.1:1"_s};
    }

    // Runs copy against the sandbox: globalOptions first, such as --verbose, then the home folder,
    // the sandbox proxy and waits of 300 and 1000 ms, then "copy" and its options.
    testing::CliRun copy(const QStringList& options, const QStringList& globalOptions = {}) const {
        return testing::RunCli(globalOptions +
                               QStringList{u"--home"_s, m_folder.filePath(u"home"_s), u"--proxy"_s,
                                           m_sandbox->proxyAddress(), u"--waits"_s, u"300,1000"_s,
                                           u"copy"_s} +
                               options);
    }

    // Id of the first item, in the shop named shopName, whose failure reason is empty when copied
    // is true and present when it is false; empty when there is none, which callers check.
    QString item(const QString& shopName, bool copied) const {
        for (const QJsonValue shop : m_sandbox->manifest()[u"shops"_s].toArray()) {
            if (shop[u"name"_s].toString() != shopName) {
                continue;
            }
            for (const QJsonObject& item : m_sandbox->shopItems(shop[u"shopId"_s].toString())) {
                // isEmpty() == copied: copied true picks an item without a failure reason, false
                // one with a reason.
                if (item[u"failureReason"_s].toString().isEmpty() == copied) {
                    return item[u"id"_s].toString();
                }
            }
        }
        return {};
    }

    // Writes one URL file line per id, joined and ended by CRLF and encoded as GBK, and returns
    // the file's path even when it could not be opened.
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
    // The blocker file stands where copy_thatCannotStart needs a folder, so the CSV file there
    // cannot be created.
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        QFile blocker(m_folder.filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        m_sandbox = std::make_unique<testing::SandboxServer>(QStringList(), false);
        QVERIFY(m_sandbox->started());
    }
    void cleanupTestCase() { m_sandbox.reset(); }

    void help_listsEveryCommandWithWhatItDoes_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("--help") << u"--help"_s;
        QTest::newRow("-h") << u"-h"_s;
    }
    // Each command must appear on a line of its own in the general help, indented two spaces and
    // followed by a description.
    void help_listsEveryCommandWithWhatItDoes() {
        QFETCH(QString, option);
        const testing::CliRun run = testing::RunCli({option});
        QCOMPARE(run.exitCode, 0);
        for (const auto& [command, synopsis, someOption] : commandHelp) {
            // For "copy": a line break, two blanks, "copy", one or more blanks, then text starting
            // with a capital letter and ending with a period at the end of the line.
            const QRegularExpression line(u"\n  "_s + command + u" +[A-Z][^\n]+\\.\n"_s);
            QVERIFY2(line.match(run.out).hasMatch(), qPrintable(command));
        }
    }

    // A row for every command with both --help and -h, and one where --help follows other options.
    void commandHelp_showsItsUsageAndOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("synopsis");
        QTest::addColumn<QString>("option");
        for (const auto& [command, synopsis, option] : commandHelp) {
            for (const QString& help : {u"--help"_s, u"-h"_s}) {
                QTest::addRow("%s %s", qPrintable(command), qPrintable(help))
                    << QStringList{command, help} << synopsis << option;
            }
        }
        // --help wins even after other options and even though copy's required --urls is missing.
        QTest::newRow("after other options")
            << QStringList{u"copy"_s, u"--csv"_s, u"a.csv"_s, u"--help"_s} << u"copy --urls"_s
            << u"--stock"_s;
    }
    void commandHelp_showsItsUsageAndOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, synopsis);
        QFETCH(QString, option);
        // Help needs no network: the unreachable proxy is never tried.
        const testing::CliRun run = testing::RunCli(offline() + arguments);
        QCOMPARE(run.exitCode, 0);
        // For copy the output starts with "Usage: quillory-cli [global options] copy --urls".
        QVERIFY2(run.out.startsWith(usage + synopsis), qPrintable(run.out));
        QVERIFY2(run.out.contains(u"\n  "_s + option), qPrintable(run.out));
        // Help writes nothing to the error stream.
        QCOMPARE(run.err, QString());
    }

    // With XDG_RUNTIME_DIR unset, the program must still write nothing to its error stream.
    void noQtRuntimeFolderWarning() {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        const testing::CliRun run = testing::RunCli({u"--help"_s});
        // Restored before the compares, since a failing compare returns at once; a variable that
        // was empty or absent stays unset.
        if (!saved.isEmpty()) {
            qputenv("XDG_RUNTIME_DIR", saved);
        }
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
    }

    void badCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("usageLine"); // how the usage the refusal shows begins
        QTest::addColumn<QString>("problem");   // part of the reason it gives
        // The general usage shown for refusals made before a command is known.
        const QString general = u"Usage: quillory-cli [global options] <command>"_s;
        QTest::newRow("no command") << QStringList() << general << u"No command"_s;
        QTest::newRow("unknown command")
            << QStringList{u"frobnicate"_s} << general << u"frobnicate"_s;
        QTest::newRow("unknown global option")
            << QStringList{u"--colour"_s, u"red"_s, u"vendor"_s} << general << u"--colour"_s;
        QTest::newRow("global option without value")
            << QStringList{u"--vendor-host"_s} << general << u"--vendor-host"_s;
        // --waits takes two numbers, as the "300,1000" given to copy; a single number is refused.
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
        QTest::newRow("item of another site's address")
            << QStringList{u"item"_s, u"http://example.com/x"_s} << usage + u"item ID"_s
            << u"item takes a JD item id N or its address http://item.jd.com/N.html, not "
               u"http://example.com/x."_s;
        QTest::newRow("item of a JD shop address")
            << QStringList{u"item"_s, u"http://mall.jd.com/index-1102.html"_s}
            << usage + u"item ID"_s << u"item takes a JD item id"_s;
        QTest::newRow("item with an unknown option")
            << QStringList{u"item"_s, u"1"_s, u"--fast"_s} << usage + u"item ID"_s << u"fast"_s;
        QTest::newRow("collect without --out")
            << QStringList{u"collect"_s, u"--mode"_s, u"shop"_s, u"--address"_s, u"http://x/"_s}
            << usage + u"collect"_s << u"--out"_s;
        QTest::newRow("collect in another mode")
            << QStringList{u"collect"_s,   u"--mode"_s, u"all"_s,  u"--address"_s,
                           u"http://x/"_s, u"--out"_s,  u"x.txt"_s}
            << usage + u"collect"_s << u"--mode"_s;
        // Positions for --choose start at 1, so 0 is refused.
        QTest::newRow("shop choosing position 0")
            << QStringList{u"shop"_s, u"--address"_s, u"http://x/"_s, u"--choose"_s, u"0,1"_s}
            << usage + u"shop"_s << u"--choose"_s;
        QTest::newRow("shop without a value")
            << QStringList{u"shop"_s, u"--address"_s} << usage + u"shop"_s << u"--address"_s;
        QTest::newRow("copy without --urls")
            << QStringList{u"copy"_s, u"--csv"_s, u"a.csv"_s} << usage + u"copy"_s << u"--urls"_s;
        QTest::newRow("copy to a name in capitals")
            << QStringList{u"copy"_s, u"--urls"_s, u"a.txt"_s, u"--csv"_s, u"a.CSV"_s}
            << usage + u"copy"_s << u"--csv takes a file name ending in .csv, not a.CSV."_s;
        QTest::newRow("copy with a percentage of letters")
            << QStringList{u"copy"_s,  u"--urls"_s,          u"a.txt"_s, u"--csv"_s,
                           u"a.csv"_s, u"--price-percent"_s, u"abc"_s}
            << usage + u"copy"_s << u"--price-percent takes a number from 1 to 1000000, not abc."_s;
        QTest::newRow("copy with a negative stock")
            << QStringList{u"copy"_s,  u"--urls"_s,  u"a.txt"_s, u"--csv"_s,
                           u"a.csv"_s, u"--stock"_s, u"-5"_s}
            << usage + u"copy"_s << u"--stock takes a number from 0 up, not -5."_s;
        QTest::newRow("copy with six decimals")
            << QStringList{u"copy"_s,  u"--urls"_s,           u"a.txt"_s, u"--csv"_s,
                           u"a.csv"_s, u"--price-decimals"_s, u"6"_s}
            << usage + u"copy"_s << u"--price-decimals takes a number from 1 to 5, not 6."_s;
        QTest::newRow("copy with another format")
            << QStringList{u"copy"_s,  u"--urls"_s,   u"a.txt"_s, u"--csv"_s,
                           u"a.csv"_s, u"--format"_s, u"csv"_s}
            << usage + u"copy"_s << u"--format"_s;
    }
    // A refusal exits with 2 and writes nothing to standard output; its usage line may begin the
    // error text or any of its lines, and the reason may stand anywhere in it.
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

    void optionRule_isTheOneTheHelpShows_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::newRow("percentage of letters") << u"--price-percent"_s << u"abc"_s;
        QTest::newRow("percentage too large") << u"--price-percent"_s << u"1000001"_s;
        QTest::newRow("no decimals") << u"--price-decimals"_s << u"0"_s;
        QTest::newRow("negative stock") << u"--stock"_s << u"-1"_s;
        QTest::newRow("stock of letters") << u"--stock"_s << u"many"_s;
        QTest::newRow("CSV name") << u"--csv"_s << u"a.txt"_s;
    }
    // The rule named in a refusal must be the one the copy help shows for that option.
    void optionRule_isTheOneTheHelpShows() {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QStringList arguments{u"copy"_s, u"--urls"_s, u"a.txt"_s, u"--csv"_s, u"a.csv"_s};
        arguments << option << value;
        const testing::CliRun refused = testing::RunCli(offline() + arguments);
        QCOMPARE(refused.exitCode, 2);
        // Catches the rule in "OPTION takes RULE, not VALUE."; the value is escaped because values
        // such as "a.txt" hold the regular expression dot.
        const QRegularExpression message(option + u" takes ([^\n]+), not "_s +
                                         QRegularExpression::escape(value) + u"\\.\n"_s);
        const QRegularExpressionMatch match = message.match(refused.err);
        QVERIFY2(match.hasMatch(), qPrintable(refused.err));
        // The help wraps its lines: its words are compared, not its line breaks.
        const QString help = testing::RunCli({u"copy"_s, u"--help"_s}).out.simplified();
        // In the help: the option, one word, any text without a colon, ": ", the same rule and a
        // period.
        const QRegularExpression helpLine(option + u" \\S+ [^:]*: "_s +
                                          QRegularExpression::escape(match.captured(1)) + u"\\."_s);
        QVERIFY2(helpLine.match(help).hasMatch(), qPrintable(help));
    }

    void unreachableProxy_isNamedBeforeAnything_data() {
        QTest::addColumn<QStringList>("arguments");
        // Built in the data function; the folder is already valid because initTestCase has run.
        const QString urls = urlFile(u"proxy.txt"_s, {u"1"_s});
        QTest::newRow("vendor") << QStringList{u"vendor"_s};
        QTest::newRow("import") << QStringList{u"import"_s, urls};
        QTest::newRow("item") << QStringList{u"item"_s, u"1"_s};
        QTest::newRow("collect") << QStringList{u"collect"_s,
                                                u"--mode"_s,
                                                u"shop"_s,
                                                u"--address"_s,
                                                u"http://mall.jd.com/index-1.html"_s,
                                                u"--out"_s,
                                                m_folder.filePath(u"proxy-out.txt"_s)};
        QTest::newRow("shop") << QStringList{u"shop"_s, u"--address"_s,
                                             u"http://myshop.taobao.com/"_s};
        QTest::newRow("copy") << QStringList{u"copy"_s, u"--urls"_s, urls, u"--csv"_s,
                                             m_folder.filePath(u"proxy.csv"_s)};
    }
    // Every command checks the proxy before any other step: exit 1, a single error line naming the
    // host and port without the scheme, and no standard output.
    void unreachableProxy_isNamedBeforeAnything() {
        QFETCH(QStringList, arguments);
        const testing::CliRun run = testing::RunCli(offline() + arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, u"Cannot reach the proxy 127.0.0.1:1\n"_s);
        QCOMPARE(run.out, QString());
    }

    void urlFileWithoutProducts_isAnError_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("import") << u"import"_s;
        QTest::newRow("copy") << u"copy"_s;
    }
    // None of the file's lines is a product address: a word, a blank line, a shop address and an
    // address on another host.
    void urlFileWithoutProducts_isAnError() {
        QFETCH(QString, command);
        const QString path = m_folder.filePath(u"nothing.txt"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("products\r\n\r\nhttp://mall.jd.com/index-1102.html\r\nhttp://x?id=1\r\n");
        file.close();
        QStringList arguments{u"--home"_s, m_folder.filePath(u"home"_s), u"--proxy"_s,
                              m_sandbox->proxyAddress(), command};
        arguments << (command == u"copy"_s ? QStringList{u"--urls"_s, path, u"--csv"_s,
                                                         m_folder.filePath(u"nothing.csv"_s)}
                                           : QStringList{path});
        // Requests seen so far; the same count after the run shows the command sent the sandbox
        // nothing.
        const qsizetype requests = m_sandbox->requests().size();
        const testing::CliRun run = testing::RunCli(arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, u"No product address in %1. "_s.arg(path) + urlFileForms + u'\n');
        QCOMPARE(run.out, QString());
        QCOMPARE(m_sandbox->requests().size(), requests);
    }

    // item takes a full item address as well as an id, and reads a product from it.
    void item_takesAJdItemAddress() {
        const QString id = item(u"京品专营店1"_s, true);
        QVERIFY(!id.isEmpty());
        const testing::CliRun run = testing::RunCli(
            {u"--home"_s, m_folder.filePath(u"home"_s), u"--proxy"_s, m_sandbox->proxyAddress(),
             u"--waits"_s, u"300,1000"_s, u"item"_s, u"http://item.jd.com/%1.html"_s.arg(id)});
        QCOMPARE(run.exitCode, 0);
        // "title: " followed at once by a line break would be an empty title.
        QVERIFY2(!run.out.contains(u"title: \n"_s), qPrintable(run.out));
    }

    void vendor_showsTheSlotsOnlyWhenVerbose_data() {
        QTest::addColumn<bool>("verbose");
        QTest::newRow("plain") << false;
        QTest::newRow("verbose") << true;
    }
    // The vendor summary always shows the answering host, the server folder and the marker line;
    // "slot" lines only come with --verbose, which goes first as a global option.
    void vendor_showsTheSlotsOnlyWhenVerbose() {
        QFETCH(bool, verbose);
        QStringList arguments{u"--proxy"_s, m_sandbox->proxyAddress(), u"vendor"_s};
        if (verbose) {
            arguments.prepend(u"--verbose"_s);
        }
        const testing::CliRun run = testing::RunCli(arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(u"Answered: "_s), qPrintable(run.out));
        QVERIFY2(run.out.contains(u"\nServerFolder: "_s), qPrintable(run.out));
        QVERIFY2(run.out.contains(u"\nMarker \"skellan\": found\n"_s), qPrintable(run.out));
        QCOMPARE(run.out.contains(u"\nslot "_s), verbose);
    }

    // One copyable product: exit 0, a summary of one copied and none failed, and the CSV file
    // written.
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

    // One product copied and one failing: a partial failure exits with 1.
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

    // A named URL file is never written, so it cannot be read; an empty name makes the test write
    // a valid URL file.
    void copy_thatCannotStart_exitsWithTwo_data() {
        QTest::addColumn<QString>("urls");
        QTest::addColumn<QString>("csv");
        QTest::newRow("unreadable URL file")
            << u"missing.txt"_s << m_folder.filePath(u"unread.csv"_s);
        // A file stands where the CSV file's folder would have to be.
        QTest::newRow("CSV file that cannot be created")
            << QString() << m_folder.filePath(u"blocker/x.csv"_s);
    }
    // A copy that cannot start exits with 2, prints no summary and leaves no CSV file.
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

    // In order: --resume with no upload file is refused with 2, a plain first run creates it, a
    // second plain run is refused naming both options, then --resume and --overwrite each exit
    // with 0.
    void copy_existingUploadFile_needsResumeOrOverwrite() {
        const QString csv = m_folder.filePath(u"again.csv"_s);
        const QStringList options{
            u"--urls"_s, urlFile(u"again.txt"_s, {item(u"京品专营店1"_s, true)}), u"--csv"_s, csv};
        const testing::CliRun nothingToGoOn = copy(options + QStringList{u"--resume"_s});
        QCOMPARE(nothingToGoOn.exitCode, 2);
        QVERIFY2(nothingToGoOn.err.contains(u"There is no upload file"_s),
                 qPrintable(nothingToGoOn.err));
        QCOMPARE(copy(options).exitCode, 0);

        const testing::CliRun refused = copy(options);
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains(u"--resume"_s) && refused.err.contains(u"--overwrite"_s),
                 qPrintable(refused.err));
        const testing::CliRun resumed = copy(options + QStringList{u"--resume"_s});
        QCOMPARE(resumed.exitCode, 0);
        QVERIFY2(resumed.out.contains(u"copied: 1, failed: 0\n"_s), qPrintable(resumed.out));
        QCOMPARE(copy(options + QStringList{u"--overwrite"_s}).exitCode, 0);
    }

    // A sandbox item whose fetch ends in an empty answer: the product fails either way, but only
    // --verbose shows the logged warning.
    void verbose_warnsOfAbandonedFetches_quietWithout() {
        const QString id = m_sandbox->itemWithNote(u"an empty answer"_s)[u"id"_s].toString();
        QVERIFY(!id.isEmpty());
        const QStringList options{u"--urls"_s, urlFile(u"empty.txt"_s, {id}), u"--csv"_s,
                                  m_folder.filePath(u"empty.csv"_s), u"--overwrite"_s};
        // The warning as the log writes it: category "quillory.web", then the address given up on
        // and the reason.
        const QString warning = u"quillory.web: gave up fetching http://item.jd.com/%1.html - an "
                                u"empty answer\n"_s.arg(id);

        const testing::CliRun quiet = copy(options);
        QCOMPARE(quiet.exitCode, 1);
        // Without --verbose no logging category shows on the error stream.
        QVERIFY2(!quiet.err.contains(u"quillory."_s), qPrintable(quiet.err));
        const testing::CliRun verbose = copy(options, {u"--verbose"_s});
        QCOMPARE(verbose.exitCode, 1);
        QVERIFY2(verbose.err.contains(warning), qPrintable(verbose.err));
    }

    void verbose_warnsOfFailedWrites() {
        // /dev/full is not present on every system, so the test skips there.
        if (!QFileInfo::exists(u"/dev/full"_s)) {
            QSKIP("needs /dev/full, a file every write to fails");
        }
        const QString csv = m_folder.filePath(u"full.csv"_s);
        // The CSV path is a link to /dev/full, so writing the file fails with "No space left on
        // device".
        QVERIFY(QFile::link(u"/dev/full"_s, csv));
        const testing::CliRun run =
            copy({u"--urls"_s, urlFile(u"full.txt"_s, {item(u"京品专营店1"_s, true)}), u"--csv"_s,
                  csv, u"--overwrite"_s},
                 {u"--verbose"_s});
        // A failed write of the CSV file exits with 2, and --verbose shows the "quillory.copyrun"
        // warning with the system's reason.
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
        // Waits of 50 ms give both attempts up quickly against a proxy that takes connections but
        // never answers.
        const testing::CliRun run =
            testing::RunCli({u"--home"_s, m_folder.filePath(u"home"_s), u"--proxy"_s,
                             u"http://127.0.0.1:%1"_s.arg(silent.serverPort()), u"--waits"_s,
                             u"50,50"_s, u"vendor"_s});
        QCOMPARE(run.exitCode, 1);
        // With no answer from either host the command exits with 1 and says so first on standard
        // output.
        QVERIFY2(run.out.startsWith(u"Neither vendor host answered"_s), qPrintable(run.out));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "TestCli.moc"
