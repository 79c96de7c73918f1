// The list model: order, selection, removal of the selected entries, capacity.
#include "urls/UrlList.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Appends count entries whose id and name are both i, so entry i sits at row i.
void Fill(urls::UrlList& list, int count) {
    for (int i = 0; i < count; ++i) {
        list.append(u"网址ID:%1：名%1"_s.arg(i));
    }
}

} // namespace

class TestUrlList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void append_keepsOrderAndShowsEntries() {
        urls::UrlList list;
        // The tester checks the model's signals and indexes for consistency on every change during
        // the test.
        QAbstractItemModelTester tester(&list);
        Fill(list, 3);
        QCOMPARE(list.rowCount(), 3);
        QCOMPARE(list.entries(),
                 (QStringList{u"网址ID:0：名0"_s, u"网址ID:1：名1"_s, u"网址ID:2：名2"_s}));
        // The default role returns the entry text, and SelectedRole starts out false for a newly
        // appended entry.
        QCOMPARE(list.data(list.index(1)).toString(), u"网址ID:1：名1"_s);
        QCOMPARE(list.data(list.index(1), urls::UrlList::SelectedRole).toBool(), false);
    }

    // Duplicates are not filtered out.
    void append_sameEntryTwice_keepsBoth() {
        urls::UrlList list;
        list.append(u"网址ID:1：a"_s);
        list.append(u"网址ID:1：a"_s);
        QCOMPARE(list.count(), 2);
    }

    void selection_isPerEntryAndSignalled() {
        urls::UrlList list;
        QAbstractItemModelTester tester(&list);
        Fill(list, 4);
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        list.setSelected(1, true);
        QVERIFY(list.setData(list.index(3), true, urls::UrlList::SelectedRole));
        QCOMPARE(list.selectedRows(), (QList<int>{1, 3}));
        QCOMPARE(changed.size(), 2);
        // The first signal's top-left index is row 1, the row just selected.
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 1);

        list.setSelected(1, true); // already selected: no change to announce
        QCOMPARE(changed.size(), 2);
        // Only SelectedRole can be set: an EditRole write returns false and leaves the text
        // unchanged.
        QVERIFY(!list.setData(list.index(2), u"other"_s, Qt::EditRole));
        QCOMPARE(list.entry(2), u"网址ID:2：名2"_s);

        list.selectAll();
        QCOMPARE(list.selectedRows(), (QList<int>{0, 1, 2, 3}));
        list.clearSelection();
        QVERIFY(list.selectedRows().isEmpty());
    }

    // The entries are "0" to "4", so left lists the survivors in their original order.
    void removeSelected_removesExactlyTheSelected_data() {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("none") << QList<int>{}
                              << QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s};
        QTest::newRow("first and last") << QList<int>{0, 4} << QStringList{u"1"_s, u"2"_s, u"3"_s};
        QTest::newRow("neighbours") << QList<int>{1, 2, 3} << QStringList{u"0"_s, u"4"_s};
        QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4} << QStringList{};
    }
    void removeSelected_removesExactlyTheSelected() {
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, left);
        urls::UrlList list;
        QAbstractItemModelTester tester(&list);
        for (int i = 0; i < 5; ++i) {
            list.append(QString::number(i));
        }
        for (const int row : selected) {
            list.setSelected(row, true);
        }
        list.removeSelected();
        QCOMPARE(list.entries(), left);
        // Removing the selected entries leaves no selection behind.
        QVERIFY(list.selectedRows().isEmpty());
    }

    void clear_emptiesTheList() {
        urls::UrlList list;
        QAbstractItemModelTester tester(&list);
        Fill(list, 3);
        list.setSelected(0, true);
        list.clear();
        QCOMPARE(list.count(), 0);
        // A second clear on the empty list keeps the count at 0.
        list.clear();
        QCOMPARE(list.count(), 0);
    }

    // The limit is 32767 entries. append returns true while there is room; once the list is full
    // it returns false and adds nothing.
    void append_stopsAtTheListBoxLimit() {
        urls::UrlList list;
        Fill(list, urls::UrlList::MaxEntries - 1);
        QVERIFY(!list.isFull());
        QVERIFY(list.append(u"last"_s));
        QVERIFY(list.isFull());
        QVERIFY(!list.append(u"one too many"_s));
        QCOMPARE(list.count(), 32767);
        QCOMPARE(list.entry(32766), u"last"_s);
    }

    // The number follows the prefix directly, with no grouping: 1003 gives "1003".
    void counterText() {
        QCOMPARE(urls::CounterText(0), u"宝贝数:0"_s);
        QCOMPARE(urls::CounterText(1003), u"宝贝数:1003"_s);
    }
};

QTEST_GUILESS_MAIN(TestUrlList)
#include "TestUrlList.moc"
