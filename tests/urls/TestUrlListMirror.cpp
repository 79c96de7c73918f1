// A product list that a command changes on its own thread, and the window's list that follows it.
#include "urls/UrlList.h"
#include "urls/UrlListMirror.h"

#include <QTest>
#include <QThread>
#include <memory>

using namespace Qt::StringLiterals;

class TestUrlListMirror : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theTargetFollowsAddsSelectionsAndResetsInOrder() {
        urls::UrlList shown;
        shown.append(u"a"_s);
        const QList<urls::UrlList::Row> start = shown.rows();
        const std::unique_ptr<QThread> worker(QThread::create([&] {
            urls::UrlList list;
            list.setRows(start);
            const urls::UrlListMirror mirror(list, shown);
            list.append(u"b"_s);
            list.append(u"c"_s);
            list.setSelected(2, true);
            list.setSelected(0, true);
            list.setRows(list.rows() + QList<urls::UrlList::Row>{{u"d"_s, false}});
            list.append(u"e"_s);
            list.setSelected(4, true);
        }));
        worker->start();
        QVERIFY(worker->wait());
        QCOMPARE(shown.count(), 1); // nothing crosses before the list's thread handles events
        QTRY_COMPARE(shown.count(), 5);
        QCOMPARE(shown.entries(), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
        QCOMPARE(shown.selectedRows(), (QList<int>{0, 2, 4}));
    }
};

QTEST_GUILESS_MAIN(TestUrlListMirror)
#include "TestUrlListMirror.moc"
