// Reading one list page: ids, names, the cut marker, the limit, and the name clean-up.
#include "urls/ListPageReader.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Records what the reader hands over; full after `room` products.
class RecordingSink : public urls::ListPageSink {
public:
    // Room defaults to 1000, so no test here fills the sink unless it passes a smaller number.
    explicit RecordingSink(int room = 1000) : m_room(room) {}
    QStringList ids;
    QStringList names;
    QStringList overflowIds;

    // The reader asks this before each product. With room 0 the sink is full from the start; with
    // room 1 it fills after the first found product.
    bool isFull() const override { return ids.size() >= m_room; }
    void overflow(const QString& id) override { overflowIds.append(id); }
    // Ids and names grow together, so names[i] is the name read for ids[i].
    void found(const QString& id, const QString& name) override {
        ids.append(id);
        names.append(name);
    }

private:
    int m_room;
};

// Markers in the manner of a shop list: <li> opens a product, item/<id>.html" gives the id,
// <b>...</b> the name.
urls::ListPageMarkers Markers() {
    // The id is taken after "item/" up to the next quote, with ".html" cut off. The name is looked
    // for after "<p", then "<b>", up to "</b>", and "<i>" and "</i>" are dropped from it.
    urls::ListPageMarkers markers;
    markers.product = u"<li>"_s;
    markers.idStart = u"item/"_s;
    markers.idEnd = u"\""_s;
    markers.idCut = u".html"_s;
    markers.nameFirst = u"<p"_s;
    markers.nameSecond = u"<b>"_s;
    markers.nameEnd = u"</b>"_s;
    markers.nameRemoved = u"<i>"_s;
    markers.nameRemoved2 = u"</i>"_s;
    return markers;
}

// Builds one product that the markers above read fully, so the tests vary only the id and the
// name.
QString Product(const QString& id, const QString& name) {
    return u"<li><a href=\"http://item/"_s + id + u"\"><p class=n><b>"_s + name +
           u"</b></p></li>"_s;
}

} // namespace

class TestCollectionListPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "11.html" and "12.html" lose the cut marker, while "13" has none and is taken whole. The
    // "<i>" tags around the second name are removed.
    void readListPage_takesEveryProductInOrder() {
        RecordingSink sink;
        urls::ReadListPage(u"<ul>"_s + Product(u"11.html"_s, u"一"_s) +
                               Product(u"12.html"_s, u"<i>二</i>"_s) + Product(u"13"_s, u"三"_s) +
                               u"</ul>"_s,
                           Markers(), sink);
        QCOMPARE(sink.ids, (QStringList{u"11"_s, u"12"_s, u"13"_s}));
        QCOMPARE(sink.names, (QStringList{u"一"_s, u"二"_s, u"三"_s}));
        QVERIFY(sink.overflowIds.isEmpty());
    }

    void readListPage_skipsProductsWithoutANumericId_data() {
        QTest::addColumn<QString>("first");
        // "abc.html" becomes "abc" after the cut, which is not a number.
        QTest::newRow("no number even after the cut") << Product(u"abc.html"_s, u"坏"_s);
        QTest::newRow("no cut marker") << Product(u"12x"_s, u"坏"_s);
        // The first quote after "item/77" lies in the next product, so the text taken as this id
        // is not a number. The following product must still be read on its own.
        QTest::newRow("id end only in the next product") << u"<li>item/77 <p><b>坏</b>"_s;
        QTest::newRow("no id start marker") << u"<li>77\" <p><b>坏</b>"_s;
        // An empty id between "item/" and the quote is skipped like a non-numeric one.
        QTest::newRow("empty id") << Product(QString(), u"坏"_s);
    }
    void readListPage_skipsProductsWithoutANumericId() {
        QFETCH(QString, first);
        RecordingSink sink;
        urls::ReadListPage(first + Product(u"21.html"_s, u"好"_s), Markers(), sink);
        // The skipped product's name is not read, so the next product keeps its own.
        QCOMPARE(sink.ids, QStringList{u"21"_s});
        QCOMPARE(sink.names, QStringList{u"好"_s});
    }

    void readListPage_missingNameMarker_givesAnEmptyName() {
        RecordingSink sink;
        // Without "</b>" the name stays empty rather than taking the rest of the text, and the id
        // is still recorded.
        urls::ReadListPage(u"<li>item/31\"><p><b>no end"_s, Markers(), sink);
        QCOMPARE(sink.ids, QStringList{u"31"_s});
        QCOMPARE(sink.names, QStringList{QString()});
    }

    void readListPage_emptyProductMarker_findsNothing() {
        urls::ListPageMarkers markers = Markers();
        // With an empty product marker no product is found and none is handed to overflow.
        markers.product.clear();
        RecordingSink sink;
        urls::ReadListPage(Product(u"11"_s, u"一"_s), markers, sink);
        QVERIFY(sink.ids.isEmpty());
        QVERIFY(sink.overflowIds.isEmpty());
    }

    void readListPage_emptyIdMarkers_takeTheTextRightAfterTheProduct() {
        urls::ListPageMarkers markers = Markers();
        // With no id start marker the id runs from just after "<li>" to "|". The second product
        // has no name markers, so its name is empty.
        markers.idStart.clear();
        markers.idEnd = u"|"_s;
        RecordingSink sink;
        urls::ReadListPage(u"<li>41|<p><b>四一</b><li>42|"_s, markers, sink);
        QCOMPARE(sink.ids, (QStringList{u"41"_s, u"42"_s}));
        QCOMPARE(sink.names, (QStringList{u"四一"_s, QString()}));
    }

    void readListPage_onlyAProductMarker_endsAfterTheLastProduct_data() {
        QTest::addColumn<int>("room");
        QTest::addColumn<QStringList>("overflowIds");
        QTest::newRow("room left") << 1000 << QStringList();
        // With room 0 each of the three "<li>" products goes to overflow, and since every id
        // marker is empty, each id handed over is an empty string.
        QTest::newRow("full") << 0 << QStringList{QString(), QString(), QString()};
    }
    void readListPage_onlyAProductMarker_endsAfterTheLastProduct() {
        // Every other marker empty: each is found where it is looked for, without advancing.
        QFETCH(int, room);
        QFETCH(QStringList, overflowIds);
        urls::ListPageMarkers markers;
        markers.product = u"<li>"_s;
        RecordingSink sink(room);
        urls::ReadListPage(u"<li>11<li>12<li>13"_s, markers, sink);
        // The empty ids fail the number test, so nothing is found in either row.
        QVERIFY(sink.ids.isEmpty());
        QCOMPARE(sink.overflowIds, overflowIds);
    }

    void readListPage_fullSink_getsTheCutIdsWithoutTheNumberTest() {
        // With room 1, "11" is found and then the sink is full. "12" and "x3" go to overflow, "x3"
        // included although it is not a number, and the ".html" cut is still applied to both.
        RecordingSink sink(1);
        urls::ReadListPage(Product(u"11.html"_s, u"一"_s) + Product(u"12.html"_s, u"二"_s) +
                               Product(u"x3.html"_s, u"三"_s),
                           Markers(), sink);
        QCOMPARE(sink.ids, QStringList{u"11"_s});
        QCOMPARE(sink.overflowIds, (QStringList{u"12"_s, u"x3"_s}));
    }

    void isNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("digits") << u"1073536"_s << true;
        // Blanks around the digits are accepted, and eleven digits exceed the 32-bit int range, so
        // the check does not need the value to fit an int.
        QTest::newRow("blanks around") << u" 12 "_s << true;
        QTest::newRow("eleven digits") << u"10012345678"_s << true;
        QTest::newRow("with extension") << u"12.html"_s << false;
        QTest::newRow("letters") << u"index-1000"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void isNumber() {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(urls::IsNumber(text), number);
    }

    void cleanListName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cleaned");
        // The tab and the line break are removed outright, while the plain space stays.
        QTest::newRow("breaks and tabs") << u"\t美的\r\n 电饭煲"_s << u"美的 电饭煲"_s;
        QTest::newRow("removed texts") << u"<font>美的</font> 电饭煲"_s << u"美的 电饭煲"_s;
        QTest::newRow("entities") << u"A&amp;B &quot;C&quot;"_s << u"A&B \"C\""_s;
        // Each pair of spaces is removed: two spaces vanish, three leave one, four vanish, so "a
        // b   c    d" becomes "ab cd".
        QTest::newRow("pairs of spaces") << u"a  b   c    d"_s << u"ab cd"_s;
        // "&nbsp;" turns into a space before pairs are removed, so together with the space after
        // it, it forms a pair and both go.
        QTest::newRow("spaces from entities") << u"a&nbsp; b"_s << u"ab"_s;
    }
    void cleanListName() {
        QFETCH(QString, name);
        QFETCH(QString, cleaned);
        // The two texts to remove are passed in here rather than taken from a marker set.
        QCOMPARE(urls::CleanListName(name, u"<font>"_s, u"</font>"_s), cleaned);
    }
};

QTEST_GUILESS_MAIN(TestCollectionListPage)
#include "TestCollectionListPage.moc"
