// Where the file dialogs and the settings windows open.
#include "gui/DialogStartPath.h"
#include "gui/WindowPlacement.h"
#include "web/Paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each case runs against two temporary folders that last for the whole test run and are removed
// when it ends.
class TestWindowPlaces : public QObject {
    Q_OBJECT

private:
    // Becomes the program folder, so it is where paths that cannot be used fall back to.
    QTemporaryDir m_home;
    // A second folder that exists, so that a full path into it can be kept as it is.
    QTemporaryDir m_elsewhere;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        // The program folder is set only after both folders exist.
        QVERIFY(m_elsewhere.isValid());
        web::SetProgramFolder(m_home.path());
    }

    // Clears the program folder set in initTestCase.
    void cleanupTestCase() { web::SetProgramFolder(QString()); }

    void dialogStartPath_data() {
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("expected");
        // Home is expected in native separators, but the full-path row expects the path exactly as
        // filePath gave it.
        const QString home = QDir::toNativeSeparators(m_home.path());
        const QString shop = m_elsewhere.filePath(u"shop.csv"_s);
        QTest::newRow("nothing suggested") << QString() << home;
        QTest::newRow("full path") << shop << shop;
        // Only the folder is missing, so the file name is kept and moved to home.
        QTest::newRow("missing folder")
            << m_elsewhere.filePath(u"gone/shop.csv"_s) << web::JoinPath(home, u"shop.csv"_s);
        QTest::newRow("bare name") << u"shop.csv"_s << web::JoinPath(home, u"shop.csv"_s);
        // The relative folder "out" is dropped; only the file name lands in home.
        QTest::newRow("relative path") << u"out/shop.csv"_s << web::JoinPath(home, u"shop.csv"_s);
    }
    void dialogStartPath() {
        QFETCH(QString, suggested);
        QFETCH(QString, expected);
        QCOMPARE(gui::DialogStartPath(suggested), expected);
    }

    void placeBeside_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QPoint>("expected");
        // A window of 400 x 300 on a screen of 1920 x 1040.
        QTest::newRow("room on the right") << QRect(100, 50, 800, 600) << QPoint(908, 50);
        // The right side fails: 1000 + 800 + 8 + 400 = 2208, which is past 1920. The left side
        // fits at 1000 - 8 - 400 = 592. The room-on-the-right row shows the same 8-pixel gap: 100
        // + 800 + 8 = 908.
        QTest::newRow("room on the left only") << QRect(1000, 50, 800, 600) << QPoint(592, 50);
        // Neither side fits: 1600 + 8 + 400 passes 1920, and 300 - 8 - 400 is below 0. The window
        // is then laid over the owner, shifted right by CaptionClearance, with y expected at 98.
        QTest::newRow("no room beside")
            << QRect(300, 50, 1300, 600) << QPoint(300 + gui::CaptionClearance, 98);
        // 900 + 300 would pass the screen's 1040, so y is pulled up to 1040 - 300 = 740.
        QTest::newRow("right, low on the screen") << QRect(100, 900, 800, 100) << QPoint(908, 740);
        QTest::newRow("owner filling the screen")
            << QRect(0, 0, 1920, 1040) << QPoint(gui::CaptionClearance, gui::CaptionClearance);
        // x is 500 + 8, beside the owner's right edge, and the negative top is clamped to the
        // screen's top at 0.
        QTest::newRow("owner partly off the screen")
            << QRect(-300, -20, 800, 600) << QPoint(508, 0);
    }
    void placeBeside() {
        QFETCH(QRect, owner);
        QFETCH(QPoint, expected);
        QCOMPARE(gui::PlaceBeside(owner, QSize(400, 300), QRect(0, 0, 1920, 1040)), expected);
    }
};

QTEST_MAIN(TestWindowPlaces)
#include "TestWindowPlaces.moc"
