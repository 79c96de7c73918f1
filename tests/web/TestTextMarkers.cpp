// Marker extraction, cuts, cleaning, entity and reference decoding, UTF-8 percent encoding.
#include "web/TextMarkers.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTextMarkers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findMarker_emptyRules() {
        // An empty marker is found at position 0 of non-empty text, but empty text gives -1
        // whatever the marker.
        QCOMPARE(web::FindMarker(u"abc"_s, QString()), 0);
        QCOMPARE(web::FindMarker(QString(), QString()), -1);
        QCOMPARE(web::FindMarker(QString(), u"a"_s), -1);
        // The third argument is where the search starts: from 3 in abcabc the first c is at 5.
        QCOMPARE(web::FindMarker(u"abcabc"_s, u"c"_s, 3), 5);
    }

    void cutToLength_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << u"abcdef"_s << 3 << u"abc"_s;
        // U+1F600 takes two UTF-16 units, so a cut of 3 would end on its high half, which is
        // dropped, leaving ab.
        QTest::newRow("between the halves of a pair") << u"ab\U0001F600c"_s << 3 << u"ab"_s;
        QTest::newRow("after a pair") << u"ab\U0001F600c"_s << 4 << u"ab\U0001F600"_s;
        QTest::newRow("pair at the very start") << u"\U0001F600"_s << 1 << QString();
        // A high half followed by b starts no pair, so it is kept like any other unit.
        QTest::newRow("a lone high half is no pair")
            << u"a"_s + QChar(char16_t(0xD800)) + u"b"_s << 2 << u"a"_s + QChar(char16_t(0xD800));
        QTest::newRow("longer than the text") << u"ab"_s << 5 << u"ab"_s;
        // A count of zero or below yields an empty string.
        QTest::newRow("zero") << u"ab"_s << 0 << QString();
        QTest::newRow("negative") << u"ab"_s << -1 << QString();
    }
    void cutToLength() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(web::CutToLength(text, n), expected);
    }

    void textAfterMarkers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("expected");
        // Markers are matched in order: <b at 1, then > after it at 3, and the text from there up
        // to </b> is c.
        QTest::newRow("all markers") << u"a<b>c</b>"_s << u"<b"_s << u">"_s << u"</b>"_s << u"c"_s;
        QTest::newRow("second missing")
            << u"a<b>c</b>"_s << u"<b"_s << u"#"_s << u"</b>"_s << QString();
        // A first or second marker that is empty or only blanks is skipped, so the end marker is
        // sought from the start and xy ends at the first |.
        QTest::newRow("blank first and second")
            << u"xy|z|"_s << u"  "_s << QString() << u"|"_s << u"xy"_s;
        // A blank end marker, or any marker not found, gives an empty result.
        QTest::newRow("blank end") << u"a<b>c</b>"_s << u"<b"_s << u">"_s << u" "_s << QString();
        QTest::newRow("end missing") << u"a<b>c"_s << u"<b"_s << u">"_s << u"</b>"_s << QString();
        QTest::newRow("first missing") << u"abc"_s << u"x"_s << QString() << u"c"_s << QString();
        // The text between the markers is returned as is, blanks included.
        QTest::newRow("not trimmed") << u"[ v ]"_s << u"["_s << QString() << u"]"_s << u" v "_s;
    }
    void textAfterMarkers() {
        QFETCH(QString, text);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, end);
        QFETCH(QString, expected);
        QCOMPARE(web::TextAfterMarkers(text, first, second, end), expected);
    }

    void textBetween_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << u"x[abc]y"_s << u"["_s << u"]"_s << u"abc"_s;
        // The end marker is sought from the text's start, not after the start marker, so an end
        // that comes first or lies inside the start marker gives an empty result.
        QTest::newRow("end before start wins") << u"]x[abc]"_s << u"["_s << u"]"_s << QString();
        QTest::newRow("end inside start") << u"<ab>cd"_s << u"<ab>"_s << u"b"_s << QString();
        QTest::newRow("adjacent") << u"[]"_s << u"["_s << u"]"_s << QString();
        QTest::newRow("start missing") << u"abc]"_s << u"["_s << u"]"_s << QString();
        QTest::newRow("end missing") << u"[abc"_s << u"["_s << u"]"_s << QString();
    }
    void textBetween() {
        QFETCH(QString, text);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, expected);
        QCOMPARE(web::TextBetween(text, start, end), expected);
    }

    void cleanField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Quotes of both kinds, tabs and line breaks are removed, and blanks left at either end
        // once they are gone are trimmed too.
        QTest::newRow("blanks and tab") << u"  a\tb  "_s << u"ab"_s;
        QTest::newRow("blanks behind a removed line break") << u"\n  ab"_s << u"ab"_s;
        QTest::newRow("blanks behind a removed quote") << u"\" it's"_s << u"its"_s;
        QTest::newRow("quotes and breaks") << u"\"a'b\"\r\n"_s << u"ab"_s;
        QTest::newRow("blank") << u"   "_s << QString();
    }
    void cleanField() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(web::CleanField(text), expected);
        // Cleaning an already cleaned value must change nothing.
        QCOMPARE(web::CleanField(expected), expected);
    }

    void decodeEntities_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // An entity escaped twice decodes all the way: &amp;quot; gives a double quote.
        QTest::newRow("double escaped quote") << u"&amp;quot;"_s << u"\""_s;
        QTest::newRow("double escaped lt") << u"&amp;lt;"_s << u"<"_s;
        // Names match case-sensitively and only the eleven listed ones decode; &nbsp; becomes a
        // plain blank and &middot; a full stop.
        QTest::newRow("capitals stay") << u"&QUOT;"_s << u"&QUOT;"_s;
        QTest::newRow("all eleven")
            << u"&amp;&quot;&lt;&gt;&nbsp;&middot;&times;&beta;&le;&deg;&#39;"_s
            << u"&\"<> .\u00D7\u03B2\u2264\u00B0'"_s;
        QTest::newRow("other entity stays") << u"&copy;"_s << u"&copy;"_s;
    }
    void decodeEntities() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(web::DecodeEntities(text), expected);
    }

    void decodeCharacterReferences_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Only decimal references are decoded: &#20013; gives 中.
        QTest::newRow("between letters") << u"a&#20013;b"_s << u"a中b"_s;
        QTest::newRow("semicolon last") << u"x&#65288;"_s << u"x（"_s;
        QTest::newRow("two blanks") << u"&#32;&#32;"_s << u"  "_s;
        // A number above 65535, or one naming half of a surrogate pair such as 55357, is removed
        // together with its reference.
        QTest::newRow("too large vanishes") << u"a&#65536;b"_s << u"ab"_s;
        QTest::newRow("half of a pair vanishes") << u"a&#55357;b&#57343;c"_s << u"abc"_s;
        // Leading zeros are ignored, so 0000000065 is A, while 00065536 is still too large and
        // vanishes.
        QTest::newRow("leading zeros") << u"&#0000000065;&#00065536;"_s << u"A"_s;
        QTest::newRow("empty number vanishes") << u"a&#;b"_s << u"ab"_s;
        QTest::newRow("hexadecimal vanishes") << u"a&#x4E2D;b"_s << u"ab"_s;
        QTest::newRow("signed vanishes") << u"a&#+65;b"_s << u"ab"_s;
        // Decoded text is read again: &#38; yields an ampersand that joins the following #65; into
        // &#65;, which becomes A.
        QTest::newRow("decoded ampersand decodes later") << u"&#38;#65;"_s << u"A"_s;
        // A reference without a closing semicolon is left as written, while those before it are
        // still decoded.
        QTest::newRow("no semicolon stays") << u"a&#65b"_s << u"a&#65b"_s;
        QTest::newRow("decodes until unclosed") << u"&#65;&#66"_s << u"A&#66"_s;
        QTest::newRow("blank unchanged") << u"  "_s << u"  "_s;
        QTest::newRow("none") << u"plain"_s << u"plain"_s;
        // A decoded # after a literal ampersand also forms a new reference: & with &#35; makes &#,
        // and 65; completes &#65;.
        QTest::newRow("decoded hash after an ampersand") << u"&&#35;65;"_s << u"A"_s;
        // Six names with a closing semicolon decode; other names, capitals and a name without its
        // semicolon stay.
        QTest::newRow("basic named set") << u"&amp;&lt;&gt;&quot;&apos;&nbsp;"_s << u"&<>\"' "_s;
        QTest::newRow("named in a title")
            << u"特价 &quot;爆款&quot; 商品"_s << u"特价 \"爆款\" 商品"_s;
        QTest::newRow("named and numeric mixed") << u"a&lt;&#98;&gt;c"_s << u"a<b>c"_s;
        QTest::newRow("other names stay") << u"&copy;&AMP;&amp"_s << u"&copy;&AMP;&amp"_s;
        QTest::newRow("decoded ampersand opens a name") << u"&#38;lt;"_s << u"<"_s;
    }
    void decodeCharacterReferences() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(web::DecodeCharacterReferences(text), expected);
    }

    // A title of a large page full of references is read in one pass: a decoder that starts over
    // after every reference would take minutes here and meet the test's time limit.
    void decodeCharacterReferences_manyReferences() {
        const qsizetype count = 1'000'000;
        const QString decoded = web::DecodeCharacterReferences(u"&#65;"_s.repeated(count));
        QCOMPARE(decoded, u"A"_s.repeated(count));
    }

    void utf8PercentEncode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // ASCII passes unchanged, blanks, + and % included; every other UTF-16 unit becomes its
        // UTF-8 bytes as %XX, so U+4E2D gives %E4%B8%AD.
        QTest::newRow("ascii unchanged") << u"a b+中"_s << u"a b+%E4%B8%AD"_s;
        QTest::newRow("two bytes") << u"\u00D7"_s << u"%C3%97"_s;
        QTest::newRow("ascii specials") << u"%&=#"_s << u"%&=#"_s;
        // Each half of a surrogate pair is encoded on its own as three bytes, so U+1F600 gives six
        // escaped bytes rather than the four-byte form.
        QTest::newRow("surrogates one by one") << u"\U0001F600"_s << u"%ED%A0%BD%ED%B8%80"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void utf8PercentEncode() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(web::Utf8PercentEncode(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestTextMarkers)
#include "TestTextMarkers.moc"
