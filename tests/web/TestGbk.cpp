// The users' legacy code page in both directions.
#include "web/Gbk.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks ToGbk and FromGbk on the edges of the code page, and that nothing carries over from one
// call to the next.
class TestGbk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toGbk_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // "中" is the two GBK bytes D6 D0; ASCII stays one byte.
        QTest::newRow("chinese and ascii") << u"中a"_s << QByteArray("\xD6\xD0\x61");
        // The euro sign maps to the single byte 0x80, as in code page 936.
        QTest::newRow("euro sign of code page 936") << u"\u20AC"_s << QByteArray("\x80");
        QTest::newRow("not in GBK becomes ?") << u"a\u0E01b"_s << QByteArray("a?b");
        // A character outside the BMP becomes one "?", not one per surrogate half.
        QTest::newRow("a surrogate pair is one ?") << u"a\U0001F600b"_s << QByteArray("a?b");
        QTest::newRow("lone surrogate inside") << u"ab\xD83D"
                                                  u"c"_s
                                               << QByteArray("ab?c");
        QTest::newRow("lone surrogate at the end") << u"ab\xD83D"_s << QByteArray("ab?");
        // "ä" is absent from GBK and becomes "?" rather than a plain "a"; "ü" has two bytes of its
        // own.
        QTest::newRow("no look-alike for what GBK lacks")
            << u"\u00E4\u00FC"_s << QByteArray("?\xA8\xB9");
        // The explicit length 3 keeps the NUL inside the expected bytes.
        QTest::newRow("nul kept") << u"a\0b"_s << QByteArray("a\0b", 3);
    }
    void toGbk() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(web::ToGbk(text), bytes);
        // Only rows without "?" are read back, since a "?" has replaced a character that cannot be
        // restored.
        if (!bytes.contains('?')) {
            QCOMPARE(web::FromGbk(bytes), text);
        }
    }

    void fromGbk_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // A lead byte that gets no valid trail byte becomes U+FFFD, and the byte after it is still
        // decoded on its own, as the space and 0x7F show.
        QTest::newRow("lead byte without its trail byte inside")
            << QByteArray("ab\x81 c") << u"ab\uFFFD c"_s;
        QTest::newRow("lead byte without its trail byte at the end")
            << QByteArray("ab\x81") << u"ab\uFFFD"_s;
        QTest::newRow("nothing but a lead byte") << QByteArray("\xD6") << u"\uFFFD"_s;
        QTest::newRow("lead byte before a whole character")
            << QByteArray("\x81 \xD6\xD0") << u"\uFFFD \u4E2D"_s;
        QTest::newRow("lead byte before a byte that ends no character")
            << QByteArray("\x81\x7F") << u"\uFFFD\x7F"_s;
    }
    void fromGbk() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(web::FromGbk(bytes), text);
    }

    // Each thread reuses its converters: what one text leaves open must not reach the next.
    void conversions_leaveNothingForTheNext() {
        // The order matters: 0x81 followed by 0x40 would form one GBK character, so "@" from the
        // second call shows that the first call's dangling lead byte was dropped. Likewise a lone
        // high surrogate and a lone low surrogate must each give "?" instead of joining.
        QCOMPARE(web::FromGbk(QByteArray("ab\x81")), u"ab\uFFFD"_s);
        QCOMPARE(web::FromGbk(QByteArray("\x40")), u"@"_s);
        QCOMPARE(web::ToGbk(u"a\xD83D"_s), QByteArray("a?"));
        QCOMPARE(web::ToGbk(u"\xDE00"_s), QByteArray("?"));
    }
};

QTEST_GUILESS_MAIN(TestGbk)
#include "TestGbk.moc"
