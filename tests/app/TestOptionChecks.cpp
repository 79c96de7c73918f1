// The checks of the option fields and the messages they show.
#include "app/OptionChecks.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The exact messages the checks return. Text that is no number gets notPercent, while a number out
// of its range gets percentRange.
const QString percentRange = u"请输入1至1000000之间的数字"_s;
const QString notPercent = u"请输入1至100之间的数字"_s;
const QString decimalsRange = u"请输入1至5之间的数字"_s;

// Sends a field name to its check; any name other than these three, such as "Text1", goes to the
// CSV path check.
QString Problem(const QString& field, const QString& text) {
    if (field == u"Text13"_s) {
        return app::PricePercentProblem(text);
    }
    if (field == u"Text14"_s) {
        return app::PriceDecimalsProblem(text);
    }
    if (field == u"Text15"_s) {
        return app::StockValueProblem(text);
    }
    return app::CsvPathProblem(text);
}

} // namespace

class TestOptionChecks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void problem_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // "" when the text is taken
        QTest::newRow("percent: letters") << u"Text13"_s << u"abc"_s << notPercent;
        QTest::newRow("percent: empty") << u"Text13"_s << QString() << notPercent;
        QTest::newRow("percent: 0") << u"Text13"_s << u"0"_s << percentRange;
        QTest::newRow("percent: 1000001") << u"Text13"_s << u"1000001"_s << percentRange;
        // Numbers are rounded before the range check, and halves go to the even neighbour: 0.5
        // becomes 0 and is refused, 0.6 becomes 1, 5.5 becomes 6 and 4.5 becomes 4.
        QTest::newRow("percent: 0.5 goes to 0") << u"Text13"_s << u"0.5"_s << percentRange;
        // A number too large for 32 bits is reported as out of range, not as something that is no
        // number.
        QTest::newRow("percent: past 32 bits") << u"Text13"_s << u"99999999999"_s << percentRange;
        QTest::newRow("percent: 0.6 goes to 1") << u"Text13"_s << u"0.6"_s << QString();
        QTest::newRow("percent: 1000000") << u"Text13"_s << u"1000000"_s << QString();
        // Blanks around the number are accepted.
        QTest::newRow("percent: blanks around") << u"Text13"_s << u" 120 "_s << QString();
        QTest::newRow("decimals: 6") << u"Text14"_s << u"6"_s << decimalsRange;
        QTest::newRow("decimals: 0") << u"Text14"_s << u"0"_s << decimalsRange;
        QTest::newRow("decimals: 5.5 goes to 6") << u"Text14"_s << u"5.5"_s << decimalsRange;
        // Unlike the percentage, the decimals check gives the same range message for letters as
        // for a number out of range.
        QTest::newRow("decimals: letters") << u"Text14"_s << u"x"_s << decimalsRange;
        QTest::newRow("decimals: past 32 bits") << u"Text14"_s << u"9999999999"_s << decimalsRange;
        QTest::newRow("decimals: 4.5 goes to 4") << u"Text14"_s << u"4.5"_s << QString();
        QTest::newRow("decimals: 1") << u"Text14"_s << u"1"_s << QString();
        QTest::newRow("stock: letters") << u"Text15"_s << u"many"_s << u"请输入数字"_s;
        // The stock check only asks for a number: negative and fractional values are taken.
        QTest::newRow("stock: any number") << u"Text15"_s << u"-2.5"_s << QString();
        const QString csvMessage = u"文件名要‘.csv’为扩展名"_s;
        QTest::newRow("csv: taken") << u"Text1"_s << u"/data/goods.csv"_s << QString();
        // The extension is compared case-sensitively and must end the path; an empty path is
        // refused with the same message.
        QTest::newRow("csv: capitals") << u"Text1"_s << u"/data/goods.CSV"_s << csvMessage;
        QTest::newRow("csv: not last") << u"Text1"_s << u"/data/goods.csv.txt"_s << csvMessage;
        QTest::newRow("csv: empty") << u"Text1"_s << QString() << csvMessage;
    }
    void problem() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(Problem(field, text), message);
    }
};

QTEST_GUILESS_MAIN(TestOptionChecks)
#include "TestOptionChecks.moc"
