// The own shop's category page: letters, top-level and sub-categories, blank blocks, the stop
// marker, and the item link.
#include "shop/OwnShopCategories.h"
#include "shop/OwnShopQuery.h"
#include "vendor/ShopPageMarkers.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Markers in the manner of a marketplace shop: every category is an <li class="cat ..."> block,
// top-level ones carry "fst-cat" or "cat-top", ids stand in the address or in data-cid.
QStringList Markers() {
    // Slots not set here stay empty strings.
    QStringList m(vendor::ShopPageMarkerCount);
    m[1] = u"<ul class=\"tree\">"_s;
    m[3] = u"<li class=\"cat "_s;
    m[4] = u"<div class=\"cats-end\"></div>"_s;
    m[5] = u"fst-cat"_s;
    m[6] = u"cat-top"_s;
    m[7] = u"<a "_s;
    m[8] = u"category-"_s;
    m[9] = u".htm"_s;
    m[10] = u"<a "_s;
    m[11] = u"data-cid=\""_s;
    m[12] = u"\""_s;
    m[13] = u"\">"_s;
    m[14] = u"</a>"_s;
    m[15] = u"<div class=\"items\">"_s;
    m[16] = u"<dt class=\"photo\">"_s;
    m[17] = u"href=\""_s;
    m[18] = u"\""_s;
    m[19] = u"&qy=spid"_s;
    return m;
}

// A category block whose id stands in a "category-<id>.htm" address.
QString Block(const QString& level, const QString& id, const QString& name) {
    return u"<li class=\"cat "_s + level + u"\"><a href=\"http://s.test/category-"_s + id +
           u".htm\">"_s + name + u"</a></li>\n"_s;
}

// A category block whose id stands only in data-cid; its address has no "category-" part.
QString DataCidBlock(const QString& level, const QString& id, const QString& name) {
    return u"<li class=\"cat "_s + level + u"\"><a data-cid=\""_s + id +
           u"\" href=\"http://s.test/search.htm\">"_s + name + u"</a></li>\n"_s;
}

// A page whose tree holds blocks, then the stop block, then a block that must never be read.
QString Page(const QString& blocks) {
    // The home block stands before the tree marker and must be skipped, because reading starts at
    // the tree marker.
    return u"<li class=\"cat home\"><a href=\"http://s.test/category-0.htm\">首页</a></li>"_s
           u"<ul class=\"tree\">\n"_s +
           blocks +
           u"</ul><div class=\"cats-end\"></div>\n"_s
           u"<li class=\"cat side\"><a href=\"http://s.test/category-9.htm\">猜你喜欢</a></li>"_s
           u"<li class=\"cat\">"_s;
}

// Joins each line and id with a blank, so whole results compare as one list.
QStringList Lines(const QList<shop::OwnShopCategory>& categories) {
    QStringList lines;
    for (const shop::OwnShopCategory& category : categories) {
        lines.append(category.line + u' ' + category.id);
    }
    return lines;
}

} // namespace

class TestOwnShopCategories : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each block with fst-cat or cat-top starts a letter and reads "letter=name". Sub-categories
    // take the current letter with "：". A sub-category before any top level also gets A, so 特价 is
    // A and 家电 is the second letter, B.
    void letters_followTheTopLevelCategories() {
        const QString page = Page(
            Block(u"snd-cat"_s, u"1"_s, u"特价"_s) + Block(u"fst-cat"_s, u"2"_s, u"手机"_s) +
            Block(u"snd-cat"_s, u"3"_s, u"智能手机"_s) +
            DataCidBlock(u"snd-cat"_s, u"4"_s, u"配件"_s) +
            DataCidBlock(u"cat-top"_s, u"5"_s, u"家电"_s) + Block(u"snd-cat"_s, u"6"_s, u"厨房"_s));
        QCOMPARE(Lines(shop::ReadShopCategories(page, Markers())),
                 (QStringList{u"A：特价 1"_s, u"A=手机 2"_s, u"A：智能手机 3"_s, u"A：配件 4"_s,
                              u"B=家电 5"_s, u"B：厨房 6"_s}));
    }

    // Letters run on through the character codes after Z: the 27th top level is '[' and the 28th
    // is '\'.
    void letters_goOnPastZ() {
        QString blocks;
        for (int i = 0; i < 28; ++i) {
            blocks += Block(u"fst-cat"_s, QString::number(i), u"类"_s);
        }
        const QList<shop::OwnShopCategory> categories =
            shop::ReadShopCategories(Page(blocks), Markers());
        QCOMPARE(categories.size(), 28);
        QCOMPARE(categories.at(25).line, u"Z=类"_s);
        QCOMPARE(categories.at(26).line, u"[=类"_s);
        QCOMPARE(categories.at(27).line, u"\\=类"_s);
    }

    void blankBlocks_addNoLineButCountForTheStop() {
        // The stop marker stands in a block without an id; the category after it is not read.
        const QString page = u"<ul class=\"tree\">\n"_s + Block(u"fst-cat"_s, u"1"_s, u"一"_s) +
                             Block(u"fst-cat"_s, u"2"_s, u"  "_s) +
                             u"<li class=\"cat fst-cat\"><a href=\"http://s.test/\">无编号</a>"_s
                             u"<div class=\"cats-end\"></div></li>"_s +
                             Block(u"fst-cat"_s, u"3"_s, u"三"_s) +
                             Block(u"fst-cat"_s, u"4"_s, u"四"_s);
        // 一 is the only line. The blank name "  " adds none, and the id-less block holding the
        // stop marker ends reading before 三 and 四.
        QCOMPARE(Lines(shop::ReadShopCategories(page, Markers())), QStringList{u"A=一 1"_s});
    }

    // The stop works only when the first block holds more than 14 characters of stop text. One
    // 15-character marker or two 8-character copies stop reading after that block; one
    // 14-character marker or an empty one never stop.
    void stopTest_needsMoreThan14CharactersOfTheStopMarker_data() {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<int>("lines");
        QTest::newRow("14 characters, once") << u"<p>stop-mark</p>"_s.left(14) << 3;
        QTest::newRow("8 characters, twice") << u"<i>end</i>"_s.left(8) << 1;
        QTest::newRow("15 characters, once") << u"<p>stop-marks</p>"_s.left(15) << 1;
        QTest::newRow("empty") << QString() << 3;
    }
    void stopTest_needsMoreThan14CharactersOfTheStopMarker() {
        QFETCH(QString, stop);
        QFETCH(int, lines);
        QStringList markers = Markers();
        markers[4] = stop;
        // The first block holds the stop marker once, or twice when it is short.
        const QString once = stop.size() <= 8 ? stop + stop : stop;
        // The trailing block marker gives the third block an end, since text after the last block
        // marker is not read as a block.
        const QString page = u"<ul class=\"tree\">\n"_s +
                             Block(u"fst-cat"_s, u"1"_s, u"一"_s).replace(u"</li>"_s, once) +
                             Block(u"snd-cat"_s, u"2"_s, u"二"_s) +
                             Block(u"snd-cat"_s, u"3"_s, u"三"_s) + u"<li class=\"cat "_s;
        QCOMPARE(shop::ReadShopCategories(page, markers).size(), lines);
    }

    void textAfterTheLastBlockMarker_isNoBlock() {
        const QString page = u"<ul class=\"tree\">\n"_s + Block(u"fst-cat"_s, u"1"_s, u"一"_s) +
                             Block(u"fst-cat"_s, u"2"_s, u"二"_s);
        QCOMPARE(Lines(shop::ReadShopCategories(page, Markers())), QStringList{u"A=一 1"_s});
    }

    void emptyBlockMarker_givesNoCategories() {
        QStringList markers = Markers();
        markers[3].clear();
        // An empty block marker finds no blocks, so the result is empty rather than one category.
        QVERIFY(shop::ReadShopCategories(Page(Block(u"fst-cat"_s, u"1"_s, u"一"_s)), markers)
                    .isEmpty());
    }

    void treeMarker_cutsThePageWithTheCharacterAfterIt() {
        // The character after the tree marker is dropped with it: here the block marker's "<".
        const QString page = u"<ul class=\"tree\">"_s + Block(u"fst-cat"_s, u"1"_s, u"一"_s) +
                             Block(u"fst-cat"_s, u"2"_s, u"二"_s) + u"<li class=\"cat "_s;
        // The first block, missing its '<', is not read. The second then takes the first letter,
        // A.
        QCOMPARE(Lines(shop::ReadShopCategories(page, Markers())), QStringList{u"A=二 2"_s});
    }

    // Blanks, tabs and double quotes are removed from names everywhere, not just at the ends. The
    // id " 7 " keeps its blanks.
    void names_areCleanedAndIdsKeptAsGiven() {
        const QString page = Page(Block(u"fst-cat"_s, u" 7 "_s, u" 新品\t\"上架\"  特价 "_s));
        const QList<shop::OwnShopCategory> categories = shop::ReadShopCategories(page, Markers());
        QCOMPARE(categories.size(), 1);
        QCOMPARE(categories.at(0).line, u"A=新品上架特价"_s);
        QCOMPARE(categories.at(0).id, u" 7 "_s);
    }

    // The link is read only after the items marker, so the earlier photo link is skipped. The
    // result is the href value with "&qy=spid" appended; a page without the marker yields the
    // suffix alone.
    void itemLink_followsTheItemsMarker() {
        const QString page = Page(Block(u"fst-cat"_s, u"1"_s, u"一"_s)) +
                             u"<dt class=\"photo\"><a href=\"http://item.test/x?id=1\"></a>"_s
                             u"<div class=\"items\">\n<dt class=\"photo\"><a "_s
                             u"href=\"http://item.test/item.htm?id=42\">"_s;
        QCOMPARE(shop::ReadShopItemLink(page, Markers()),
                 u"http://item.test/item.htm?id=42&qy=spid"_s);
        QCOMPARE(shop::ReadShopItemLink(u"<p>no items</p>"_s, Markers()), u"&qy=spid"_s);
    }
};

QTEST_GUILESS_MAIN(TestOwnShopCategories)
#include "TestOwnShopCategories.moc"
