// URL files: the line form, the comma-delimited reader with its limit, and the GBK writers.
#include "support/Files.h"
#include "urls/UrlFile.h"
#include "web/Gbk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds the line form for a numeric id, so the expectations below can name values by number.
QString Line(int id) {
    return urls::UrlFileLine(QString::number(id));
}

} // namespace

class TestUrlFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void line_isTheMarketplaceForm() {
        // The line form is always the item.htm?id= address, even for an id taken from a JD
        // address.
        QCOMPARE(urls::UrlFileLine(u"1073536"_s), u"http://item.taobao.com/item.htm?id=1073536"_s);
    }

    // CR LF, a lone LF and a lone CR each end a line, and commas separate values. A blank line
    // yields one empty value, and an empty text yields no values at all.
    void split_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("CR LF lines") << u"a\r\nb\r\n"_s << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("LF and CR alone") << u"a\nb\rc"_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
        QTest::newRow("comma splits") << u"a,b\r\n"_s << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("blank line is an empty value")
            << u"a\r\n\r\nb"_s << QStringList{u"a"_s, QString(), u"b"_s};
        // Leading spaces are stripped but trailing ones stay: "  a  " becomes "a  ". A leading
        // tab, in the next row, is not stripped.
        QTest::newRow("leading blanks dropped, trailing kept")
            << u"  a  ,   b"_s << QStringList{u"a  "_s, u"b"_s};
        QTest::newRow("leading tab kept") << u"\ta"_s << QStringList{u"\ta"_s};
        QTest::newRow("quotes removed") << u"\"a\"\r\n"_s << QStringList{u"a"_s};
        QTest::newRow("comma inside quotes") << u"\"a,b\",c"_s << QStringList{u"a,b"_s, u"c"_s};
        // The spaces before the opening quote are dropped, but the space inside the quotes is
        // kept.
        QTest::newRow("blanks before the quote") << u"  \" a\""_s << QStringList{u" a"_s};
        // Whatever follows the closing quote, up to the comma, is discarded.
        QTest::newRow("text after the closing quote dropped")
            << u"\"a\"xyz,b"_s << QStringList{u"a"_s, u"b"_s};
        // An unclosed quote keeps commas inside the value, but the line break still ends it, so
        // "c" becomes its own value.
        QTest::newRow("unclosed quote ends with its line")
            << u"\"a,b\r\nc"_s << QStringList{u"a,b"_s, u"c"_s};
        // A quote that doesn't open the value is an ordinary character.
        QTest::newRow("quote inside a value stays") << u"a\"b"_s << QStringList{u"a\"b"_s};
    }
    void split() {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QCOMPARE(urls::SplitUrlFileValues(text), values);
    }

    void accepted_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("own line") << Line(42) << true;
        QTest::newRow("21 characters") << u"http://a.cn/x?id=1234"_s << true;
        QTest::newRow("20 characters") << u"http://a.cn/x?id=123"_s << false;
        // Plain JD addresses fail this check; ReadUrlFile converts them separately, as
        // read_plainJdForms shows.
        QTest::newRow("no id=") << u"http://item.jd.com/1073536.html"_s << false;
        QTest::newRow("secure scheme") << u"https://item.taobao.com/item.htm?id=42"_s << false;
        QTest::newRow("http not at the start")
            << u" http://item.taobao.com/item.htm?id=4"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void accepted() {
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QCOMPARE(urls::IsAcceptedUrlValue(value), accepted);
    }

    // The id is the run of ASCII digits after the first query parameter named exactly "id"; "0"
    // means there is none.
    void itemId_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("id");
        QTest::newRow("own line") << Line(1073536) << u"1073536"_s;
        QTest::newRow("digits end at the next parameter")
            << u"http://item.taobao.com/item.htm?id=77&spm=1"_s << u"77"_s;
        QTest::newRow("first id parameter counts") << u"http://a.cn/x?id=5&id=6"_s << u"5"_s;
        // "uid=7" is a different parameter, so the later "id=1073524" is used.
        QTest::newRow("a name ending in id is another parameter")
            << u"http://a.cn/x?uid=7&id=1073524"_s << u"1073524"_s;
        QTest::newRow("only a name ending in id")
            << u"http://item.jd.com/1073553.html?sid=5"_s << u"0"_s;
        // An "id=" in the path, before the '?', is not a query parameter, so the result is "0".
        QTest::newRow("id= outside the query") << u"http://a.cn/id=5/x?a=1"_s << u"0"_s;
        QTest::newRow("no digits") << u"http://item.taobao.com/item.htm?id=abc"_s << u"0"_s;
        QTest::newRow("full-width digits are not digits") << u"http://a.cn/x?id=１２"_s << u"0"_s;
        QTest::newRow("no id=") << u"http://item.jd.com/1.html"_s << u"0"_s;
    }
    void itemId() {
        QFETCH(QString, value);
        QFETCH(QString, id);
        QCOMPARE(urls::ItemIdOfUrlValue(value), id);
    }

    void read_splitsAcceptedValuesAtTheLimit() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"list.txt"_s);
        QByteArray bytes = "\r\n   \r\nshort\r\n";
        for (int i = 1; i <= 7; ++i) {
            bytes += web::ToGbk(Line(i)) + "\r\n";
            bytes += "http://x\r\n"; // too short: not counted
        }
        QVERIFY(testing::WriteBytes(path, bytes));
        // With a limit of 5, accepted values 1 to 5 go to kept and 6 and 7 to overflow, in file
        // order. Rejected values appear in neither list.
        const urls::UrlFileValues values = urls::ReadUrlFile(path, 5);
        QVERIFY(values.read);
        QCOMPARE(values.kept, (QStringList{Line(1), Line(2), Line(3), Line(4), Line(5)}));
        QCOMPARE(values.overflow, (QStringList{Line(6), Line(7)}));
    }

    void read_decodesGbk() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"list.txt"_s);
        const QString value = u"http://item.taobao.com/item.htm?id=8&名=红色"_s;
        QVERIFY(testing::WriteBytes(path, web::ToGbk(u"商品列表\r\n"_s + value + u"\r\n"_s)));
        QCOMPARE(urls::ReadUrlFile(path, 1000).kept, QStringList{value});
    }

    // The form item.jd.com/<digits>.html and a bare run of ASCII digits are both turned into the
    // line form, after surrounding blanks and tabs are trimmed. A value already in the line form
    // is kept as written, with its extra parameters. Every other form listed here is dropped.
    void read_plainJdForms_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("JD item address")
            << u"http://item.jd.com/1073536.html"_s << QStringList{Line(1073536)};
        QTest::newRow("bare id") << u"1073536"_s << QStringList{Line(1073536)};
        QTest::newRow("bare id with blanks around") << u"  42 \t"_s << QStringList{Line(42)};
        QTest::newRow("JD address with blanks after")
            << u"http://item.jd.com/42.html "_s << QStringList{Line(42)};
        QTest::newRow("own line kept as written")
            << u"http://item.taobao.com/item.htm?id=8&spm=1"_s
            << QStringList{u"http://item.taobao.com/item.htm?id=8&spm=1"_s};
        QTest::newRow("JD shop address")
            << u"http://mall.jd.com/index-1102.html"_s << QStringList();
        QTest::newRow("another JD host") << u"http://www.jd.com/42.html"_s << QStringList();
        QTest::newRow("JD item address with a query")
            << u"http://item.jd.com/42.html?from=x"_s << QStringList();
        QTest::newRow("JD item address without digits")
            << u"http://item.jd.com/abc.html"_s << QStringList();
        QTest::newRow("secure JD item address")
            << u"https://item.jd.com/42.html"_s << QStringList();
        QTest::newRow("digits and letters") << u"42a"_s << QStringList();
        QTest::newRow("full-width digits") << u"４２"_s << QStringList();
        QTest::newRow("a sign") << u"-42"_s << QStringList();
    }
    void read_plainJdForms() {
        QFETCH(QString, value);
        QFETCH(QStringList, kept);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"list.txt"_s);
        QVERIFY(testing::WriteBytes(path, web::ToGbk(value + u"\r\n"_s)));
        QCOMPARE(urls::ReadUrlFile(path, 1000).kept, kept);
    }

    // The file yields three values: "7", the JD address of 8, and "9". With a limit of 1 only 7 is
    // kept, and 8 and 9 go to overflow already converted to the line form.
    void read_plainForms_countTowardsTheLimitAndOverflowInTheOwnForm() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"list.txt"_s);
        QVERIFY(testing::WriteBytes(path, "7\r\nhttp://item.jd.com/8.html,9\r\n"));
        const urls::UrlFileValues values = urls::ReadUrlFile(path, 1);
        QCOMPARE(values.kept, QStringList{Line(7)});
        QCOMPARE(values.overflow, (QStringList{Line(8), Line(9)}));
    }

    // A file that can't be read clears the read flag and leaves both lists empty.
    void read_missingFile_readsNothing() {
        QTemporaryDir folder;
        const urls::UrlFileValues values =
            urls::ReadUrlFile(folder.filePath(u"missing.txt"_s), 1000);
        QVERIFY(!values.read);
        QVERIFY(values.kept.isEmpty());
        QVERIFY(values.overflow.isEmpty());
    }

    // The number is appended as it is, with no leading zero: 7 gives "7" and 0 gives "0".
    void overflowFileName_hasTheSecondWithoutZero() {
        QCOMPARE(urls::OverflowFileName(7), u"超出的网址7.txt"_s);
        QCOMPARE(urls::OverflowFileName(0), u"超出的网址0.txt"_s);
        QCOMPARE(urls::OverflowFileName(59), u"超出的网址59.txt"_s);
    }

    // The longer old content is truncated away. Each line, the last one too, ends in CR LF, and
    // the Chinese line appears as its GBK bytes.
    void write_isGbkWithCrLf() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"out.txt"_s);
        QVERIFY(testing::WriteBytes(path, "old content that is longer than the new one"));
        QVERIFY(urls::WriteUrlFile(path, {Line(1), u"中文"_s}));
        QCOMPARE(testing::ReadBytes(path), QByteArray("http://item.taobao.com/item.htm?id=1\r\n"
                                                      "\xD6\xD0\xCE\xC4\r\n"));
    }

    // An empty list still creates the file, with zero bytes.
    void write_noLines_givesAnEmptyFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"out.txt"_s);
        QVERIFY(urls::WriteUrlFile(path, {}));
        QVERIFY(QFile::exists(path));
        QCOMPARE(testing::ReadBytes(path), QByteArray());
    }

    // A path below a regular file can't be opened. WriteUrlFile returns false, and the blocking
    // file keeps its byte.
    void write_intoAFileAsFolder_fails() {
        QTemporaryDir folder;
        const QString blocker = folder.filePath(u"file.txt"_s);
        QVERIFY(testing::WriteBytes(blocker, "x"));
        QVERIFY(!urls::WriteUrlFile(blocker + u"/out.txt"_s, {Line(1)}));
        QCOMPARE(testing::ReadBytes(blocker), QByteArray("x"));
    }

    // writeLine fails before open. open empties the existing file at once, and each writeLine is
    // on disk as soon as it returns, so the file can be read while the writer stays open. After
    // close, open on a path below a file fails.
    void writer_flushesEveryLine() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"failures.txt"_s);
        QVERIFY(testing::WriteBytes(path, "old"));
        urls::UrlFileWriter writer;
        QVERIFY(!writer.writeLine(Line(1)));
        QVERIFY(writer.open(path));
        QCOMPARE(testing::ReadBytes(path), QByteArray());
        QVERIFY(writer.writeLine(Line(1)));
        QCOMPARE(testing::ReadBytes(path), QByteArray("http://item.taobao.com/item.htm?id=1\r\n"));
        QVERIFY(writer.writeLine(u"名"_s));
        QCOMPARE(testing::ReadBytes(path),
                 QByteArray("http://item.taobao.com/item.htm?id=1\r\n\xC3\xFB\r\n"));
        writer.close();
        QVERIFY(!writer.isOpen());
        QVERIFY(!writer.open(path + u"/below"_s));
    }
};

QTEST_GUILESS_MAIN(TestUrlFile)
#include "TestUrlFile.moc"
