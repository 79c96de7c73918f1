// The category choice: the chosen lines and ids in list order.
#include "shop/OwnShopChoice.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Three categories in list order. Their lines keep the letter prefixes, which the choice copies
// unchanged.
const QList<shop::OwnShopCategory> categories{
    {u"A=手机数码"_s, u"1102"_s},
    {u"A：智能手机"_s, u"1103"_s},
    {u"B=家用电器"_s, u"1105"_s},
};

} // namespace

class TestOwnShopChoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each chosen name is followed by a comma, and the ids begin with a comma and follow each id
    // with one. Rows are taken in list order, out-of-range rows are skipped, and choosing nothing
    // gives empty names and "," for ids.
    void chooseCategories_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("ids");
        QTest::newRow("first and third")
            << QList<int>{0, 2} << u"A=手机数码,B=家用电器,"_s << u",1102,1105,"_s;
        QTest::newRow("list order, whatever the order chosen")
            << QList<int>{2, 1} << u"A：智能手机,B=家用电器,"_s << u",1103,1105,"_s;
        QTest::newRow("nothing") << QList<int>{} << QString() << u","_s;
        QTest::newRow("rows outside the list")
            << QList<int>{-1, 3, 1} << u"A：智能手机,"_s << u",1103,"_s;
    }
    void chooseCategories() {
        QFETCH(QList<int>, rows);
        QFETCH(QString, names);
        QFETCH(QString, ids);
        const shop::CategoryChoice choice = shop::ChooseCategories(categories, rows);
        QCOMPARE(choice.shopCategoryNames, names);
        QCOMPARE(choice.shopCategoryIds, ids);
    }

    // Row 0 lies outside an empty list, so the result equals choosing nothing.
    void chooseCategories_ofAnEmptyList() {
        const shop::CategoryChoice choice = shop::ChooseCategories({}, {0});
        QCOMPARE(choice.shopCategoryNames, QString());
        QCOMPARE(choice.shopCategoryIds, u","_s);
    }
};

QTEST_GUILESS_MAIN(TestOwnShopChoice)
#include "TestOwnShopChoice.moc"
