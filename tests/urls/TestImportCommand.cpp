// quillory-cli import: the entries it prints and its exit codes.
#include "support/CliRun.h"
#include "support/SandboxServer.h"
#include "urls/UrlFile.h"
#include "web/Gbk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestImportCommand : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Started once for the whole test case and reset in cleanupTestCase.
    std::unique_ptr<testing::SandboxServer> m_sandbox;

    // Each run gets the same home folder and the sandbox as proxy, placed before the command
    // words.
    testing::CliRun cli(const QStringList& commandLine) {
        // The sandbox knows none of the small ids used here, so every title comes back empty.
        return testing::RunCli(QStringList{u"--home"_s, m_folder.filePath(u"home"_s), u"--proxy"_s,
                                           m_sandbox->proxyAddress()} +
                               commandLine);
    }

    // Writes the text as GBK and returns the path only if every byte was written; an empty string
    // otherwise.
    QString urlFile(const QString& name, const QString& text) {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        const QByteArray bytes = web::ToGbk(text);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path
                                                                                    : QString();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        m_sandbox = std::make_unique<testing::SandboxServer>(QStringList(), false);
        QVERIFY(m_sandbox->started());
    }
    void cleanupTestCase() { m_sandbox.reset(); }

    void import_printsOneEntryPerLine() {
        // One CR LF-split line is too short and one is empty, and the last line joins ids 12 and
        // 13 with a comma, so three entries are expected.
        const QString path = urlFile(
            u"list.txt"_s, urls::UrlFileLine(u"11"_s) + u"\r\nshort\r\n\r\n"_s +
                               urls::UrlFileLine(u"12"_s) + u","_s + urls::UrlFileLine(u"13"_s));
        const testing::CliRun run = cli({u"import"_s, path});
        QCOMPARE(run.exitCode, 0);
        // Each entry goes to standard output on its own line, with an empty name after the colon.
        QCOMPARE(run.out, u"网址ID:11：\n网址ID:12：\n网址ID:13：\n"_s);
        // The import and its counting show on standard error from their start, not as a line
        // per entry.
        QVERIFY2(run.err.startsWith(u"正在导入3个商品网址...\n宝贝数:1\n"_s), qPrintable(run.err));
    }

    // A JD item address and a bare id are taken; the mall.jd.com index page is not.
    void import_takesJdItemAddressesAndBareIds() {
        const QString path =
            urlFile(u"plain.txt"_s, u"http://item.jd.com/21.html\r\n22\r\nhttp://mall.jd.com/"
                                    u"index-23.html\r\n"_s);
        const testing::CliRun run = cli({u"import"_s, path});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, u"网址ID:21：\n网址ID:22：\n"_s);
    }

    void import_overLimit_keepsTheMessageOffStandardOutput() {
        QString text;
        // 1001 ids, one past the limit: exactly 1000 lines reach standard output and the exit code
        // stays 0.
        for (int id = 1; id <= 1001; ++id) {
            text += urls::UrlFileLine(QString::number(id)) + u"\r\n"_s;
        }
        const testing::CliRun run = cli({u"import"_s, urlFile(u"big.txt"_s, text)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.count(u'\n'), 1000);
        // The limit message goes to standard error only, so standard output holds nothing but
        // entries.
        QVERIFY(run.err.contains(u"只导入前1000个商品网址"_s));
    }

    // A file that does not exist exits with 1 and prints no entry.
    void import_unreadableFile_exitsWithFailure() {
        const testing::CliRun run = cli({u"import"_s, m_folder.filePath(u"missing.txt"_s)});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
    }

    // Each of these rows is a usage error and exits with 2, which the unreadable-file case keeps
    // apart with 1.
    void import_badCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no file") << QStringList{u"import"_s};
        QTest::newRow("two files") << QStringList{u"import"_s, u"a.txt"_s, u"b.txt"_s};
        QTest::newRow("an option") << QStringList{u"import"_s, u"--format"_s};
        // A name without .txt is refused as a usage error, not as an unreadable file.
        QTest::newRow("no txt in the name") << QStringList{u"import"_s, u"list.csv"_s};
    }
    void import_badCommandLine() {
        QFETCH(QStringList, arguments);
        QCOMPARE(cli(arguments).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestImportCommand)
#include "TestImportCommand.moc"
