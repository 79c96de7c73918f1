// The title's clean-up and the title folder name with its fall-back to the item id.
#include "copyrun/TitleAdjustments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTitleAdjustments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stripNameChars_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Backslash, slash, colon, pipe, star, both angle brackets, hash, ampersand, double quote,
        // tab, LF and CR are all removed.
        QTest::newRow("every removed character")
            << u"a\\b/c:d|e*f<g#h>i&j\"k\tl\nm\rn"_s << u"abcdefghijklmn"_s;
        QTest::newRow("question mark") << u"a?b"_s << u"ab"_s;
        // The NUL, 001, 037 and 177 (octal) characters are all removed. The u""_s literal keeps
        // the embedded NUL, so it really is tested.
        QTest::newRow("control characters") << u"a\0b\001c\037d\177e"_s << u"abcde"_s;
        QTest::newRow("dot, blank and quote stay") << u"a b.c'"_s << u"a b.c'"_s;
        QTest::newRow("chinese stays") << u"手机/平板"_s << u"手机平板"_s;
    }
    void stripNameChars() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(copyrun::StripNameChars(text), expected);
    }

    void cleanTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        // Each comma becomes one blank, so ",," gives two; blanks are not merged.
        QTest::newRow("commas become blanks") << u"a,b,,c"_s << u"a b  c"_s;
        // U+00B7 is the middle dot.
        QTest::newRow("middle dots go") << u"Apple\u00B7iPhone"_s << u"AppleiPhone"_s;
        QTest::newRow("full-width comma stays") << u"红，蓝"_s << u"红，蓝"_s;
        // CleanTitle does not shorten, so 70 characters come back whole.
        QTest::newRow("70 characters kept whole") << QString(70, u'长') << QString(70, u'长');
    }
    void cleanTitle() {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QCOMPARE(copyrun::CleanTitle(title), expected);
    }

    void titleFolderName_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks removed") << u"新款 手机 32G"_s << u"新款手机32G"_s;
        // The folder name keeps at most 58 UTF-16 units of the title.
        QTest::newRow("first 58 of a long title")
            << QString(58, u'甲') + QString(12, u'乙') << QString(58, u'甲');
        // The cut comes first: 57 slashes and "ab" are cut to 57 slashes and "a", and stripping
        // then leaves "a".
        QTest::newRow("cut before stripping") << QString(57, u'/') + u"ab"_s << u"a"_s;
        // 56 blanks and "abc" are cut to 56 blanks and "ab", and the blanks then go, leaving "ab".
        QTest::newRow("blanks count in the 58") << QString(56, u' ') + u"abc"_s << u"ab"_s;
        QTest::newRow("question mark goes") << u"真的?"_s << u"真的"_s;
        QTest::newRow("control characters go") << u"新\0款\037手机\177"_s << u"新款手机"_s;
        // The emoji is two units, at positions 57 and 58. The cut after 58 units would split it,
        // so both units go.
        QTest::newRow("a pair at the cut falls away whole")
            << QString(57, u'甲') + u"\U0001F600"_s << QString(57, u'甲');
        // At positions 56 and 57 the pair lies within the 58 units and stays, while the 乙 after it
        // is cut.
        QTest::newRow("a pair within the 58 stays")
            << QString(56, u'甲') + u"\U0001F600乙"_s << QString(56, u'甲') + u"\U0001F600"_s;
        QTest::newRow("inner dots stay") << u"v1.0版"_s << u"v1.0版"_s;
        QTest::newRow("device-like but not reserved") << u"CONSOLE"_s << u"CONSOLE"_s;
        QTest::newRow("COM0 is not reserved") << u"COM0"_s << u"COM0"_s;
        // Whenever the cleaned name is empty, is "." or "..", ends in a dot, or is a reserved
        // device name, the item id "100123" takes its place.
        QTest::newRow("only stripped characters") << u"/:*<>|"_s << u"100123"_s;
        QTest::newRow("only blanks") << u"   "_s << u"100123"_s;
        QTest::newRow("only control characters") << u"\001\t\177"_s << u"100123"_s;
        QTest::newRow("empty") << QString() << u"100123"_s;
        QTest::newRow("dot") << u"."_s << u"100123"_s;
        QTest::newRow("dot dot") << u".."_s << u"100123"_s;
        QTest::newRow("dot dot through separators") << u"/../"_s << u"100123"_s;
        QTest::newRow("trailing dot") << u"好货."_s << u"100123"_s;
        // Blanks go first, leaving "好货..", which ends in a dot.
        QTest::newRow("trailing dots after blanks go") << u"好货. . "_s << u"100123"_s;
        QTest::newRow("CON") << u"CON"_s << u"100123"_s;
        QTest::newRow("con lower case") << u"con"_s << u"100123"_s;
        // A device name counts whatever its case and whatever extensions follow it.
        QTest::newRow("NUL with extension") << u"nul.txt"_s << u"100123"_s;
        QTest::newRow("AUX") << u"AUX"_s << u"100123"_s;
        QTest::newRow("PRN with two extensions") << u"Prn.tar.gz"_s << u"100123"_s;
        QTest::newRow("COM1") << u"COM1"_s << u"100123"_s;
        // "LPT 9" loses its blank and becomes the reserved "LPT9".
        QTest::newRow("LPT9 after blanks go") << u"LPT 9"_s << u"100123"_s;
    }
    void titleFolderName() {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QCOMPARE(copyrun::TitleFolderName(title, u"100123"_s), expected);
    }

    // Every name is a folder of exactly that name on this system: Windows refuses device names
    // and drops trailing dots and blanks.
    void titleFolderName_makesThatFolder_data() { titleFolderName_data(); }
    // The test creates the folder and a file inside it, then lists the root. This shows that the
    // file system keeps the name exactly as computed.
    void titleFolderName_makesThatFolder() {
        QFETCH(QString, title);
        const QString name = copyrun::TitleFolderName(title, u"100123"_s);
        QTemporaryDir root;
        const QDir folder(root.path());
        QVERIFY(folder.mkdir(name));
        QFile picture(folder.filePath(name + u"/a.jpg"_s));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        QCOMPARE(folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{name});
    }

    // The title "///" strips to nothing, so the id is used. The id is stripped too, and gives an
    // empty name when what is left is "..".
    void titleFolderName_fallbackIdIsCleanedOrEmpty_data() {
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty id") << QString() << QString();
        QTest::newRow("dot dot id") << u".."_s << QString();
        QTest::newRow("id with separators is cleaned") << u"../12"_s << u"..12"_s;
    }
    void titleFolderName_fallbackIdIsCleanedOrEmpty() {
        QFETCH(QString, itemId);
        QFETCH(QString, expected);
        QCOMPARE(copyrun::TitleFolderName(u"///"_s, itemId), expected);
    }
};

QTEST_GUILESS_MAIN(TestTitleAdjustments)
#include "TestTitleAdjustments.moc"
