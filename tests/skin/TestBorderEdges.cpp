// Which window edges each border resizes, by where the pointer is on it.
#include "skin/BorderEdges.h"

#include <QTest>

using skin::BorderType;

class TestBorderEdges : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Border types are passed as ints: 1 is the left border, 2 the right, 3 the bottom and 0 none.
    // Each point is local to that border's own rectangle, 4 by 500 for a side and 800 by 4 for the
    // bottom.
    void edges_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("edges");
        const QSize side(4, 500);
        const QSize bottom(800, 4);
        const int left = Qt::LeftEdge;
        const int right = Qt::RightEdge;
        const int down = Qt::BottomEdge;
        QTest::newRow("left") << 1 << QPoint(2, 200) << side << left;
        QTest::newRow("left, 11 from its end") << 1 << QPoint(2, 489) << side << left;
        // A side border also resizes the bottom within the last 10 pixels of its length, that is
        // from y = 500 - 10 = 490 on; y 489 is still a side-only point.
        QTest::newRow("left, 10 from its end") << 1 << QPoint(2, 490) << side << (left | down);
        QTest::newRow("right") << 2 << QPoint(1, 0) << side << right;
        QTest::newRow("right, at its end") << 2 << QPoint(1, 499) << side << (right | down);
        QTest::newRow("bottom") << 3 << QPoint(400, 2) << bottom << down;
        // On the bottom border, x below 10 adds the left edge and x from 800 - 10 = 790 on adds
        // the right edge; the points in between resize only the bottom.
        QTest::newRow("bottom, left end") << 3 << QPoint(9, 2) << bottom << (left | down);
        QTest::newRow("bottom, past left end") << 3 << QPoint(10, 2) << bottom << down;
        QTest::newRow("bottom, right end") << 3 << QPoint(790, 2) << bottom << (right | down);
        QTest::newRow("bottom, before right end") << 3 << QPoint(789, 2) << bottom << down;
        // With no border type, no edge is resized wherever the point lies.
        QTest::newRow("no border") << 0 << QPoint(2, 2) << side << 0;
    }

    void edges() {
        QFETCH(int, type);
        QFETCH(QPoint, point);
        QFETCH(QSize, size);
        QFETCH(int, edges);
        QCOMPARE(int(skin::BorderEdges(BorderType(type), point, size)), edges);
    }
};

QTEST_GUILESS_MAIN(TestBorderEdges)
#include "TestBorderEdges.moc"
