// The price option and the shortening of the property alias list.
#include "copyrun/Adjustments.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// count entries "k<i>:" name ";", each with the same name; the final ";" optional.
QString AliasList(int count, const QString& name, bool finalSemicolon = true) {
    // Joins count entries with ';'. ShortenAliases measures only the names: 25 names of five 红 are
    // 25 × 10 = 250 GBK bytes, and 250 is the most it leaves alone.
    QStringList entries;
    for (int i = 0; i < count; ++i) {
        entries << u"1627207:"_s + QString::number(i) + u':' + name;
    }
    // With the final ';', a split on ';' gives one more, empty piece, and that piece counts toward
    // the number of pieces the 250 bytes are shared among.
    return entries.join(u';') + (finalSemicolon ? u";"_s : QString());
}

} // namespace

class TestAdjustments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void applyPriceOption_data() {
        QTest::addColumn<bool>("adjustPrice");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("expected");
        // 99.5 × 120 / 100 = 119.4. With zero decimals this gives 119; with two it gives 119.40,
        // keeping the trailing zero.
        QTest::newRow("120% no decimals") << true << u"99.5"_s << u"120"_s << u"0"_s << u"119"_s;
        QTest::newRow("120% two decimals")
            << true << u"99.5"_s << u"120"_s << u"2"_s << u"119.40"_s;
        // With the option off, the price text comes back untouched: it is not reformatted to the
        // decimals given.
        QTest::newRow("option off") << false << u"99.5"_s << u"120"_s << u"0"_s << u"99.5"_s;
        QTest::newRow("no price found stays 0") << true << u"0"_s << u"150"_s << u"0"_s << u"0"_s;
        // 2.5 gives 3 and 3.5 gives 4, so ties go up rather than to the even neighbour.
        QTest::newRow("half up") << true << u"2.5"_s << u"100"_s << u"0"_s << u"3"_s;
        QTest::newRow("half up, odd neighbour") << true << u"3.5"_s << u"100"_s << u"0"_s << u"4"_s;
        QTest::newRow("below half") << true << u"0.4"_s << u"100"_s << u"0"_s << u"0"_s;
        // The product is rounded as the decimal it reads as. 1.005 held as a double lies just
        // below 1.005 and would round to 1.00.
        QTest::newRow("half of a cent as typed")
            << true << u"1.005"_s << u"100"_s << u"2"_s << u"1.01"_s;
        // 9.995 rounds to 10.00, so the carry adds a digit before the point while the two decimals
        // stay.
        QTest::newRow("carry into a new digit")
            << true << u"9.995"_s << u"100"_s << u"2"_s << u"10.00"_s;
        QTest::newRow("carry with one decimal")
            << true << u"99.96"_s << u"100"_s << u"1"_s << u"100.0"_s;
        // 0.05 × 50 / 100 = 0.025. It fits three decimals exactly, and two decimals round it up to
        // 0.03.
        QTest::newRow("small value gets a leading zero")
            << true << u"0.05"_s << u"50"_s << u"3"_s << u"0.025"_s;
        QTest::newRow("small value rounds up")
            << true << u"0.05"_s << u"50"_s << u"2"_s << u"0.03"_s;
        // 1 × 0.001 / 100 = 0.00001, which rounds to zero at two places and still prints as
        // "0.00".
        QTest::newRow("tiny value") << true << u"1"_s << u"0.001"_s << u"2"_s << u"0.00"_s;
        QTest::newRow("large value")
            << true << u"12345678"_s << u"1000"_s << u"1"_s << u"123456780.0"_s;
        QTest::newRow("fraction of a percent")
            << true << u"200"_s << u"87.5"_s << u"0"_s << u"175"_s;
        // The decimals text is rounded too: 1.5 and 2.5 both become 2, so a tie in the decimals
        // count goes to the even number, unlike the price.
        QTest::newRow("decimals 1.5 round to 2")
            << true << u"10"_s << u"100"_s << u"1.5"_s << u"10.00"_s;
        QTest::newRow("decimals 2.5 round to 2")
            << true << u"10"_s << u"100"_s << u"2.5"_s << u"10.00"_s;
        // Blanks around all three texts are ignored: 10 × 50 / 100 = 5, written with one decimal
        // as "5.0".
        QTest::newRow("blanks around the texts")
            << true << u" 10 "_s << u" 50 "_s << u" 1 "_s << u"5.0"_s;
        // A percent or decimals text that does not read as a number, an empty decimals text or a
        // negative decimals count each leave the price text as it came.
        QTest::newRow("percent not a number")
            << true << u"99.5"_s << u"abc"_s << u"0"_s << u"99.5"_s;
        QTest::newRow("decimals not a number")
            << true << u"99.5"_s << u"120"_s << u"x"_s << u"99.5"_s;
        QTest::newRow("decimals empty") << true << u"99.5"_s << u"120"_s << QString() << u"99.5"_s;
        QTest::newRow("negative decimals") << true << u"99.5"_s << u"120"_s << u"-1"_s << u"99.5"_s;
        // A price text that is not a number passes through unchanged, whatever the percent.
        QTest::newRow("price not a number")
            << true << u"暂无报价"_s << u"120"_s << u"0"_s << u"暂无报价"_s;
        // A negative percent is applied as it is: 10 × -15 / 100 = -1.5, written with one decimal.
        QTest::newRow("negative percent") << true << u"10"_s << u"-15"_s << u"1"_s << u"-1.5"_s;
        // 1e308 × 1000 / 100 is beyond what a double holds, and the result is an empty string
        // rather than a number.
        QTest::newRow("adjusted beyond any number")
            << true << u"1e308"_s << u"1000"_s << u"0"_s << QString();
    }
    void isSoundPrice_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("sound");
        // "0" is sound, matching the price left at 0 when none was found. The bound 100000000 is
        // inclusive, and one cent more is not sound; negatives, empty text and non-numbers are not
        // sound either.
        QTest::newRow("none found") << u"0"_s << true;
        QTest::newRow("ordinary") << u"199.00"_s << true;
        QTest::newRow("the highest") << u"100000000"_s << true;
        QTest::newRow("above the highest") << u"100000000.01"_s << false;
        QTest::newRow("absurd") << u"1e308"_s << false;
        QTest::newRow("negative") << u"-1.5"_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("not a number") << u"暂无报价"_s << false;
    }
    void isSoundPrice() {
        QFETCH(QString, price);
        QFETCH(bool, sound);
        QCOMPARE(copyrun::IsSoundPrice(price), sound);
    }

    void quantityFor_data() {
        QTest::addColumn<bool>("unifyStock");
        QTest::addColumn<QString>("stockValue");
        QTest::addColumn<QString>("quantity");
        // With the option off the quantity is "100" whatever stockValue holds, and a stockValue
        // that is not a number falls back to the same "100".
        QTest::newRow("option off") << false << u"50"_s << u"100"_s;
        QTest::newRow("whole number") << true << u" 50 "_s << u"50"_s;
        // The stock is trimmed and rounded (2.6 gives 3), a negative value becomes 0, and a huge
        // one is capped at 999999999.
        QTest::newRow("decimals rounded") << true << u"2.6"_s << u"3"_s;
        QTest::newRow("negative taken as none") << true << u"-2.5"_s << u"0"_s;
        QTest::newRow("beyond any stock") << true << u"1e300"_s << u"999999999"_s;
        QTest::newRow("not a number") << true << u"many"_s << u"100"_s;
    }
    void quantityFor() {
        QFETCH(bool, unifyStock);
        QFETCH(QString, stockValue);
        QFETCH(QString, quantity);
        app::RunOptions options;
        options.unifyStock = unifyStock;
        options.stockValue = stockValue;
        QCOMPARE(copyrun::QuantityFor(options), quantity);
    }

    void applyPriceOption() {
        QFETCH(bool, adjustPrice);
        QFETCH(QString, price);
        QFETCH(QString, percent);
        QFETCH(QString, decimals);
        QFETCH(QString, expected);
        app::RunOptions options;
        options.adjustPrice = adjustPrice;
        options.pricePercent = percent;
        options.priceDecimals = decimals;
        QCOMPARE(copyrun::ApplyPriceOption(price, options), expected);
    }

    void shortenAliases_data() {
        QTest::addColumn<QString>("aliases");
        QTest::addColumn<QString>("expected");
        // Empty text and text of blanks and line breaks alone come back exactly as given.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("blank and breaks only") << u" \r\n "_s << u" \r\n "_s;
        QTest::newRow("short list unchanged")
            << u"1627207:1:红色;1627207:2:蓝色;"_s << u"1627207:1:红色;1627207:2:蓝色;"_s;
        QTest::newRow("exactly 250 unchanged")
            << AliasList(25, QString(5, u'红')) << AliasList(25, QString(5, u'红'));
        QTest::newRow("300 bytes in 31 pieces: budget 8")
            << AliasList(30, QString(5, u'红')) << AliasList(30, QString(4, u'红'));
        // 25 names of six 蓝 make 300 bytes in 26 pieces, and 250 / 26 = 9 after rounding down. A
        // cut to 9 bytes of double-byte characters keeps four of them, which is 8 bytes.
        QTest::newRow("300 bytes in 26 pieces: budget 9")
            << AliasList(25, QString(6, u'蓝')) << AliasList(25, QString(4, u'蓝'));
        // Without the final ';' there are 25 pieces and 250 / 25 = 10 bytes, so five characters
        // stay. The result still puts ';' after every entry.
        QTest::newRow("no final semicolon: 25 pieces, budget 10")
            << AliasList(25, QString(6, u'蓝'), false) << AliasList(25, QString(5, u'蓝'));
        // The pieces are the entry, "junk" and the empty one after the last ';', which is 3 in
        // all. 250 / 3 = 83, so 83 letters stay, and "junk" has no ':' and is left out.
        QTest::newRow("pieces without a colon count but are dropped")
            << AliasList(1, QString(251, u'a')) + u"junk;"_s
            << u"1627207:0:"_s + QString(83, u'a') + u';';
    }
    void shortenAliases() {
        QFETCH(QString, aliases);
        QFETCH(QString, expected);
        QCOMPARE(copyrun::ShortenAliases(aliases), expected);
    }

    void shortenAliases_keyIsBeforeTheLastColon() {
        // Only the name after the last ":" is measured and cut.
        const QString aliases = u"a:b:"_s + QString(300, u'x') + u';';
        // The pieces are the entry and the empty one after ';', so 250 / 2 = 125 single-byte
        // letters stay. Everything up to the last ':', "a:b:", is kept whole.
        QCOMPARE(copyrun::ShortenAliases(aliases), u"a:b:"_s + QString(125, u'x') + u';');
    }
};

QTEST_GUILESS_MAIN(TestAdjustments)
#include "TestAdjustments.moc"
