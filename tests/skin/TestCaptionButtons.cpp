// The caption bar's buttons: which are shown and act under each Style, where they sit and which
// picture each shows.
#include "skin/CaptionButtons.h"

#include <QTest>

using namespace Qt::StringLiterals;
using skin::ButtonLook;
using skin::CaptionButton;

namespace {

// These are the fixed measurements the placement tests work from: 6 pixels from the right, 5 from
// the top, a 2-pixel gap between buttons and a separate size for each button.
skin::CaptionMetrics Metrics() {
    skin::CaptionMetrics metrics;
    metrics.fromRight = 6;
    metrics.fromTop = 5;
    metrics.iconSpace = 2;
    metrics.close = {26, 20};
    metrics.maximise = {24, 20};
    metrics.minimise = {22, 20};
    metrics.onTop = {20, 20};
    return metrics;
}

constexpr int kBarWidth = 400;

} // namespace

class TestCaptionButtons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonsUnderEachStyle_data() {
        // Columns: shown, pointer-over picture, acts; for close, maximise, minimise; and whether a
        // double click on the bar maximises.
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("maximise");
        QTest::addColumn<QString>("minimise");
        QTest::addColumn<bool>("doubleClick");
        // Style 0 shows only the close button. Style 3 shows maximise but it neither highlights
        // nor acts, and style 4 does the same with close. A double click maximises exactly under
        // the styles where maximise acts.
        QTest::newRow("0: close only") << 0 << u"SHA"_s << u"---"_s << u"---"_s << false;
        QTest::newRow("1: all") << 1 << u"SHA"_s << u"SHA"_s << u"SHA"_s << true;
        QTest::newRow("2: all") << 2 << u"SHA"_s << u"SHA"_s << u"SHA"_s << true;
        QTest::newRow("3: maximise idle") << 3 << u"SHA"_s << u"S--"_s << u"SHA"_s << false;
        QTest::newRow("4: close idle") << 4 << u"S--"_s << u"SHA"_s << u"SHA"_s << true;
    }

    void buttonsUnderEachStyle() {
        QFETCH(int, style);
        QFETCH(QString, close);
        QFETCH(QString, maximise);
        QFETCH(QString, minimise);
        QFETCH(bool, doubleClick);
        // The second field is the control-box flag that noControlBoxShowsNoButton turns off.
        const skin::CaptionOptions options{style, true, false};
        // Builds a three-letter code per button, one letter each for shown, highlighted on
        // pointer-over and acting, with '-' where the answer is no.
        auto row = [&](CaptionButton button) -> QString {
            return QString(skin::ButtonShown(button, options) ? u'S' : u'-') +
                   (skin::ButtonHighlights(button, style) ? u'H' : u'-') +
                   (skin::ButtonActs(button, style) ? u'A' : u'-');
        };
        QCOMPARE(row(CaptionButton::Close), close);
        QCOMPARE(row(CaptionButton::Maximise), maximise);
        QCOMPARE(row(CaptionButton::Minimise), minimise);
        QCOMPARE(skin::DoubleClickMaximises(style), doubleClick);
    }

    void noControlBoxShowsNoButton() {
        const skin::CaptionOptions options{1, false, true};
        for (CaptionButton button : {CaptionButton::Close, CaptionButton::Maximise,
                                     CaptionButton::Minimise, CaptionButton::OnTop}) {
            QVERIFY(!skin::ButtonShown(button, options));
            QVERIFY(skin::ButtonRect(button, options, Metrics(), kBarWidth).isEmpty());
        }
        // The point lies inside where close would be (x 368 to 393, y 5 to 24), yet without a
        // control box it hits no button.
        QCOMPARE(skin::ButtonAt({390, 10}, options, Metrics(), kBarWidth), CaptionButton::None);
    }

    void buttonsSitFromTheRight_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("button");
        QTest::addColumn<QRect>("rect");
        // close: right edge at 400 - 6; each next one 2 pixels left of its neighbour.
        QTest::newRow("close") << 1 << int(CaptionButton::Close) << QRect(368, 5, 26, 20);
        QTest::newRow("maximise") << 1 << int(CaptionButton::Maximise) << QRect(342, 5, 24, 20);
        QTest::newRow("minimise") << 1 << int(CaptionButton::Minimise) << QRect(318, 5, 22, 20);
        QTest::newRow("on top") << 1 << int(CaptionButton::OnTop) << QRect(296, 5, 20, 20);
        // Under style 0 maximise and minimise take no space, so on-top ends at 368 - 2 = 366 and
        // starts at 346.
        QTest::newRow("on top, style 0") << 0 << int(CaptionButton::OnTop) << QRect(346, 5, 20, 20);
        QTest::newRow("no maximise, style 0") << 0 << int(CaptionButton::Maximise) << QRect();
    }

    void buttonsSitFromTheRight() {
        QFETCH(int, style);
        QFETCH(int, button);
        QFETCH(QRect, rect);
        const skin::CaptionOptions options{style, true, true};
        QCOMPARE(skin::ButtonRect(CaptionButton(button), options, Metrics(), kBarWidth), rect);
    }

    void buttonUnderThePointer_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("button");
        QTest::newRow("close") << QPoint(380, 15) << int(CaptionButton::Close);
        // x 342 is maximise's leftmost column, which still counts as inside the button.
        QTest::newRow("maximise") << QPoint(342, 6) << int(CaptionButton::Maximise);
        // Minimise covers x 318 to 339, and y 24 is the last row before close's bottom at 5 + 20 =
        // 25.
        QTest::newRow("minimise") << QPoint(339, 24) << int(CaptionButton::Minimise);
        QTest::newRow("on top") << QPoint(300, 10) << int(CaptionButton::OnTop);
        // Columns 366 and 367 form the 2-pixel gap between maximise and close.
        QTest::newRow("gap") << QPoint(367, 15) << int(CaptionButton::None);
        QTest::newRow("title") << QPoint(40, 15) << int(CaptionButton::None);
        // Only strictly between the buttons' top and the close picture's bottom.
        QTest::newRow("top row") << QPoint(380, 5) << int(CaptionButton::None);
        QTest::newRow("bottom row") << QPoint(380, 25) << int(CaptionButton::None);
    }

    void buttonUnderThePointer() {
        QFETCH(QPoint, point);
        QFETCH(int, button);
        const skin::CaptionOptions options{1, true, true};
        QCOMPARE(skin::ButtonAt(point, options, Metrics(), kBarWidth), CaptionButton(button));
    }

    // In the rows, a pressed look adds "2" and a pointer-over look adds "3" to the base name.
    // Restore pictures swap these, with pressed giving RES3 and over giving RES2. The on-top
    // button's picture follows the onTop flag, not the look.
    void pictures_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("onTop");
        QTest::addColumn<QString>("picture");
        const int close = int(CaptionButton::Close);
        const int maximise = int(CaptionButton::Maximise);
        const int minimise = int(CaptionButton::Minimise);
        const int onTop = int(CaptionButton::OnTop);
        const int normal = int(ButtonLook::Normal);
        const int pressed = int(ButtonLook::Pressed);
        const int over = int(ButtonLook::PointerOver);
        QTest::newRow("close") << close << normal << false << false << u"CLOSE"_s;
        QTest::newRow("close pressed") << close << pressed << false << false << u"CLOSE2"_s;
        QTest::newRow("close over") << close << over << false << false << u"CLOSE3"_s;
        QTest::newRow("maximise") << maximise << normal << false << false << u"MAX"_s;
        QTest::newRow("maximise pressed") << maximise << pressed << false << false << u"MAX2"_s;
        QTest::newRow("maximise over") << maximise << over << false << false << u"MAX3"_s;
        QTest::newRow("restore") << maximise << normal << true << false << u"RES1"_s;
        QTest::newRow("restore pressed") << maximise << pressed << true << false << u"RES3"_s;
        QTest::newRow("restore over") << maximise << over << true << false << u"RES2"_s;
        QTest::newRow("minimise") << minimise << normal << false << false << u"MIN"_s;
        QTest::newRow("minimise pressed") << minimise << pressed << false << false << u"MIN2"_s;
        QTest::newRow("minimise over") << minimise << over << false << false << u"MIN3"_s;
        QTest::newRow("not on top") << onTop << over << false << false << u"ONTOP1"_s;
        QTest::newRow("on top") << onTop << normal << false << true << u"ONTOP3"_s;
    }

    void pictures() {
        QFETCH(int, button);
        QFETCH(int, look);
        QFETCH(bool, maximised);
        QFETCH(bool, onTop);
        QFETCH(QString, picture);
        QCOMPARE(skin::ButtonPicture(CaptionButton(button), ButtonLook(look), maximised, onTop),
                 picture);
    }
};

QTEST_GUILESS_MAIN(TestCaptionButtons)
#include "TestCaptionButtons.moc"
