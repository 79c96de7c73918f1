// The id a JD address names, and the item page built from an id.
#include "urls/JdItemId.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestJdItemId : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs an address with the id expected back. The id is the text after the first
    // jd.com slash, up to the first dot or to the end. "0" marks an address that isn't recognised.
    void jdItemId_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("id");
        QTest::newRow("item page") << u"http://item.jd.com/1073536.html"_s << u"1073536"_s;
        QTest::newRow("shop index page")
            << u"http://mall.jd.com/index-1000.html"_s << u"index-1000"_s;
        QTest::newRow("no dot after the slash") << u"http://item.jd.com/123"_s << u"123"_s;
        QTest::newRow("first domain-and-slash counts")
            << u"http://item.jd.com/55.html?from=www.jd.com/9"_s << u"55"_s;
        // The address is recognised but nothing follows the slash, so the expected id is empty
        // rather than "0".
        QTest::newRow("nothing after the slash") << u"http://item.jd.com/"_s << QString();
        QTest::newRow("other marketplace") << u"http://item.taobao.com/item.htm?id=42"_s << u"0"_s;
        QTest::newRow("no http") << u"item.jd.com/1073536.html"_s << u"0"_s;
        QTest::newRow("secure scheme only") << u"https://item.jd.com/1073536.html"_s << u"0"_s;
        QTest::newRow("domain without slash") << u"http://jd.com"_s << u"0"_s;
        // Matching is case-sensitive: the upper-case domain gives "0".
        QTest::newRow("upper-case domain") << u"http://ITEM.JD.COM/5.html"_s << u"0"_s;
        QTest::newRow("empty") << QString() << u"0"_s;
    }
    void jdItemId() {
        QFETCH(QString, address);
        QFETCH(QString, id);
        QCOMPARE(urls::JdItemId(address), id);
    }

    // The page address wraps the id as item.jd.com/<id>.html, and JdItemId reads that same id back
    // from it.
    void itemPageAddress_roundTrips() {
        QCOMPARE(urls::JdItemPageAddress(u"1073536"_s), u"http://item.jd.com/1073536.html"_s);
        QCOMPARE(urls::JdItemId(urls::JdItemPageAddress(u"42"_s)), u"42"_s);
    }
};

QTEST_GUILESS_MAIN(TestJdItemId)
#include "TestJdItemId.moc"
