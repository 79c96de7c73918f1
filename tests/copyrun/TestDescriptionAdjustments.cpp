// The description's clean-up, tag removal by a key and the JD link option.
#include "copyrun/DescriptionAdjustments.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDescriptionAdjustments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a raw description with its cleaned form; the last rows fix the order in which
    // CleanDescription applies its steps.
    void cleanDescription_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        QTest::newRow("commas become full-width") << u"a,b,c"_s << u"a，b，c"_s;
        QTest::newRow("line breaks and tabs go") << u"<p>\r\na\tb\n</p>"_s << u"<p>ab</p>"_s;
        // Blanks go two at a time: two blanks vanish, three leave one, four vanish and a single
        // blank stays, so "a  b   c    d e" becomes "ab cd e".
        QTest::newRow("pairs of blanks go, single blanks stay")
            << u"a  b   c    d e"_s << u"ab cd e"_s;
        // Tabs go first: "a \t b" turns into "a  b", whose blank pair then goes; the other order
        // would leave "a  b".
        QTest::newRow("tab removal comes before the blank pairs") << u"a \t b"_s << u"ab"_s;
        QTest::newRow("%21 decoded") << u"hot%21%21"_s << u"hot!!"_s;
        // Only the empty attributes go and the blanks beside them stay, so two blanks remain
        // before src. This shows empty attributes are removed after the blank pairs.
        QTest::newRow("empty alt and title go")
            << u"<img alt=\"\" src=\"x.jpg\" title=\"\">"_s << u"<img  src=\"x.jpg\" >"_s;
        QTest::newRow("filled alt and title stay")
            << u"<img alt=\"a\" title=\"t\">"_s << u"<img alt=\"a\" title=\"t\">"_s;
        // The blank pair inside alt="  " goes first, leaving alt="", which the later attribute
        // step then removes.
        QTest::newRow("empty attribute made by blank removal")
            << u"<img alt=\"  \">"_s << u"<img >"_s;
    }
    void cleanDescription() {
        QFETCH(QString, description);
        QFETCH(QString, expected);
        QCOMPARE(copyrun::CleanDescription(description), expected);
    }

    void stripTagsWith_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank text") << u"   "_s << u"jd"_s << QString();
        QTest::newRow("empty key") << u"<a href=jd>x</a>"_s << QString() << u"<a href=jd>x</a>"_s;
        QTest::newRow("key missing") << u"<b>x</b>"_s << u"jd"_s << u"<b>x</b>"_s;
        // Only the opening tag holding the key goes: the link text and its </a> stay, unlike the
        // item.htm rows below.
        QTest::newRow("link keeps its text")
            << u"x<a href=\"http://jd.com/1\">abc</a>y"_s << u"jd.com"_s << u"xabc</a>y"_s;
        QTest::newRow("image goes completely")
            << u"<p><img src=\"http://img.jd.com/1.jpg\"></p>"_s << u"img.jd.com"_s << u"<p></p>"_s;
        QTest::newRow("every tag with the key")
            << u"<img src=k1>a<img src=k2>b<i>c</i>"_s << u"k"_s << u"ab<i>c</i>"_s;
        QTest::newRow("item link loses its closing tag")
            << u"<a href=\"http://item.htm?id=1\">abc</a>|<a href=x>d</a>"_s << u"item.htm"_s
            << u"abc|<a href=x>d</a>"_s;
        QTest::newRow("item link closing tag in capitals")
            << u"<A HREF=item.htm>abc</A>d"_s << u"item.htm"_s << u"abcd"_s;
        // The first lower-case </a> after the link is removed even though an upper-case </A> comes
        // earlier; the row above shows </A> goes when there is no lower-case one.
        QTest::newRow("lower-case closing tag is preferred")
            << u"<a href=item.htm>a</A>b</a>c"_s << u"item.htm"_s << u"a</A>bc"_s;
        // A key outside any tag still cuts from the nearest < before it to the nearest > after it,
        // here the whole "<b>bar jd baz</b>".
        QTest::newRow("key in plain text reaches to the nearest brackets")
            << u"foo <b>bar jd baz</b> qux"_s << u"jd"_s << u"foo  qux"_s;
        QTest::newRow("key in plain text without a bracket before")
            << u"ab jd cd> ef"_s << u"jd"_s << u"ab  ef"_s;
        // An opening < with no > after it takes everything from there to the end.
        QTest::newRow("tag never closes: the rest goes")
            << u"a<img src=jd/1.jpg"_s << u"jd"_s << u"a"_s;
        QTest::newRow("later tag never closes") << u"<i jd>a<i jd"_s << u"jd"_s << u"a"_s;
        QTest::newRow("key of one character") << u"<b>x</b><i>y</i>"_s << u"i"_s << u"<b>x</b>y"_s;
    }
    void stripTagsWith() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(copyrun::StripTagsWith(text, key), expected);
    }

    void removeJdLinks_data() {
        QTest::addColumn<bool>("removeJdLinks");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("expected");
        QTest::newRow("on") << true << u"jd.com"_s << u"xab</a>y"_s;
        QTest::newRow("off") << false << u"jd.com"_s << u"x<a href=jd.com>ab</a>y"_s;
        QTest::newRow("on, empty marker") << true << QString() << u"x<a href=jd.com>ab</a>y"_s;
    }
    void removeJdLinks() {
        QFETCH(bool, removeJdLinks);
        QFETCH(QString, marker);
        QFETCH(QString, expected);
        app::RunOptions options;
        options.removeJdLinks = removeJdLinks;
        // RemoveJdLinks reads its key from the slot list; only entry 36 is filled, and an empty
        // entry there leaves the text unchanged even with the option on.
        QStringList slots(66);
        slots[36] = marker;
        QCOMPARE(copyrun::RemoveJdLinks(u"x<a href=jd.com>ab</a>y"_s, options, slots), expected);
    }
};

QTEST_GUILESS_MAIN(TestDescriptionAdjustments)
#include "TestDescriptionAdjustments.moc"
