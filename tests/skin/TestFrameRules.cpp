// How the frame follows the bar's window state: borders, the window's outline and its least size.
#include "skin/FrameRules.h"

#include <QRegion>
#include <QTest>

using skin::BarState;

class TestFrameRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Being maximised by the bar takes precedence over being minimised, giving state 1 in both
    // cases. Minimised alone gives 0 and normal gives 2, and borders are hidden only in state 1.
    void barState_data() {
        QTest::addColumn<bool>("maximisedByBar");
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("bordersVisible");
        QTest::newRow("normal") << false << false << 2 << true;
        QTest::newRow("minimised") << false << true << 0 << true;
        QTest::newRow("maximised by the bar") << true << false << 1 << false;
        QTest::newRow("maximised, then minimised") << true << true << 1 << false;
    }

    void barState() {
        QFETCH(bool, maximisedByBar);
        QFETCH(bool, minimised);
        QFETCH(int, state);
        QFETCH(bool, bordersVisible);
        QCOMPARE(int(skin::BarStateOf(maximisedByBar, minimised)), state);
        QCOMPARE(skin::BordersVisible(BarState(state)), bordersVisible);
    }

    void bordersResizeUnderStyleOneOnly_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("maximisedByBar");
        QTest::addColumn<bool>("resize");
        // Borders resize only under style 1 while the bar has not maximised the window.
        QTest::newRow("style 1") << 1 << false << true;
        QTest::newRow("style 1, maximised") << 1 << true << false;
        QTest::newRow("style 0") << 0 << false << false;
        QTest::newRow("style 2") << 2 << false << false;
        QTest::newRow("style 3") << 3 << false << false;
        QTest::newRow("style 4") << 4 << false << false;
    }

    void bordersResizeUnderStyleOneOnly() {
        QFETCH(int, style);
        QFETCH(bool, maximisedByBar);
        QFETCH(bool, resize);
        QCOMPARE(skin::BordersResize(style, maximisedByBar), resize);
    }

    void regionHasItsSevenPoints() {
        const QPolygon region = skin::WindowRegion({807, 582});
        // The polygon is closed by repeating its first point. It cuts the top-left corner 3 by 3
        // and the top-right corner 3 across by 4 down.
        QCOMPARE(region,
                 QPolygon({{0, 582}, {0, 3}, {3, 0}, {804, 0}, {807, 4}, {807, 582}, {0, 582}}));
    }

    // The cut corners leave the corner pixels out of the window and keep the rest in.
    void regionCutsTheTopCorners() {
        // Pixel (99, 1) is outside the region because the right-hand cut is 4 pixels high.
        const QRegion region(skin::WindowRegion({100, 50}), Qt::WindingFill);
        QVERIFY(!region.contains(QPoint(0, 0)));
        QVERIFY(!region.contains(QPoint(99, 0)));
        QVERIFY(!region.contains(QPoint(99, 1)));
        QVERIFY(region.contains(QPoint(5, 0)));
        QVERIFY(region.contains(QPoint(0, 10)));
        QVERIFY(region.contains(QPoint(99, 49)));
    }

    void leastSizeSpringsBack_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("held");
        QTest::newRow("large enough") << QSize(807, 582) << QSize(807, 582);
        // Each dimension is raised to the least size of 296 by 148 on its own, and sizes at or
        // above it pass through unchanged.
        QTest::newRow("too narrow") << QSize(100, 400) << QSize(296, 400);
        QTest::newRow("too low") << QSize(500, 20) << QSize(500, 148);
        QTest::newRow("too small") << QSize(10, 10) << QSize(296, 148);
        QTest::newRow("exactly least") << QSize(296, 148) << QSize(296, 148);
    }

    void leastSizeSpringsBack() {
        QFETCH(QSize, size);
        QFETCH(QSize, held);
        QCOMPARE(skin::HeldSize(size), held);
    }

    void coloursAreBlueGreenRed() {
        // The number is read as 0xBBGGRR: 14450266 is 0xDC7E5A, which gives red 0x5A, green 0x7E
        // and blue 0xDC.
        QCOMPARE(skin::ColourFromNumber(14450266), QColor(0x5A, 0x7E, 0xDC));
        QCOMPARE(skin::ColourFromNumber(0xFFFFFF), QColor(255, 255, 255));
        QCOMPARE(skin::ColourFromNumber(0x0000FF), QColor(255, 0, 0));
    }
};

QTEST_GUILESS_MAIN(TestFrameRules)
#include "TestFrameRules.moc"
