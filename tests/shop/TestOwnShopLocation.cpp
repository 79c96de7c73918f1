// The own shop's location split into province and city.
#include "shop/OwnShopLocation.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each data row pairs a raw location with the "province/city" string that SplitShopLocation is
// expected to return.
class TestOwnShopLocation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitShopLocation_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("split");
        QTest::newRow("province and city") << u"广东深圳"_s << u"广东/深圳"_s;
        // When nothing follows the province, the expected city repeats the province's own name.
        QTest::newRow("municipality") << u"北京"_s << u"北京/北京"_s;
        // Most provinces here take two characters, but a two-unit cut would fall between the
        // emoji's two UTF-16 code units. The expected result keeps the pair together in the city
        // part and leaves a one-character province.
        QTest::newRow("a pair at the cut stays whole") << u"浙😀杭州"_s << u"浙/😀杭州"_s;
        QTest::newRow("Heilongjiang") << u"黑龙江哈尔滨"_s << u"黑龙江/哈尔滨"_s;
        QTest::newRow("Inner Mongolia") << u"内蒙古包头"_s << u"内蒙古/包头"_s;
        QTest::newRow("city with its suffix") << u"浙江杭州市"_s << u"浙江/杭州市"_s;
        // Unlike the two-character and one-character cases, a lone three-character province keeps
        // an empty city instead of repeating itself.
        QTest::newRow("three-character province alone") << u"黑龙江"_s << u"黑龙江/"_s;
        // Trailing blanks count as no city, so the province is repeated just as for a bare
        // municipality.
        QTest::newRow("city of blanks") << u"上海  "_s << u"上海/上海"_s;
        QTest::newRow("one character") << u"藏"_s << u"藏/藏"_s;
        // Blank and empty input both give a null QString, not a lone "/".
        QTest::newRow("blank") << u"   "_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void splitShopLocation() {
        QFETCH(QString, location);
        QFETCH(QString, split);
        QCOMPARE(shop::SplitShopLocation(location), split);
    }
};

QTEST_GUILESS_MAIN(TestOwnShopLocation)
#include "TestOwnShopLocation.moc"
