// The bar's own maximisation: to the work area and back to exactly where the window was.
#include "skin/BarMaximisation.h"

#include <QTest>

class TestBarMaximisation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // maximise remembers the normal rectangle and returns the work area as the new geometry.
    // restore hands back the remembered rectangle and clears the maximised flag.
    void maximiseFillsTheWorkAreaAndRestoreGivesBack() {
        skin::BarMaximisation maximisation;
        const QRect normal(113, 57, 807, 582);
        const QRect workArea(0, 24, 1920, 1032); // a task bar above
        QCOMPARE(maximisation.maximise(normal, workArea), std::optional<QRect>(workArea));
        QVERIFY(maximisation.maximised());
        QCOMPARE(maximisation.restore(), normal);
        QVERIFY(!maximisation.maximised());
    }

    // A null work area leaves the window as it is: maximise returns nullopt and the state stays
    // not maximised.
    void unknownWorkAreaLeavesTheWindow() {
        skin::BarMaximisation maximisation;
        QCOMPARE(maximisation.maximise({10, 10, 300, 200}, QRect()), std::nullopt);
        QVERIFY(!maximisation.maximised());
    }

    void eachMaximisationRemembersAnew() {
        skin::BarMaximisation maximisation;
        const QRect screen(0, 0, 1024, 740);
        static_cast<void>(maximisation.maximise({1, 2, 300, 200}, screen));
        static_cast<void>(maximisation.restore());
        // The second maximise overwrites the remembered rectangle, so restore returns the second
        // normal rectangle rather than the first.
        static_cast<void>(maximisation.maximise({50, 60, 400, 300}, screen));
        QCOMPARE(maximisation.restore(), QRect(50, 60, 400, 300));
    }
};

QTEST_GUILESS_MAIN(TestBarMaximisation)
#include "TestBarMaximisation.moc"
