// The skinned caption bar and borders around a window, driven with the pointer offscreen: the
// pictures they draw, the buttons under each Style, maximising to the work area and back, the
// on-top switch, the borders' resizing and the window's outline and least size.
#include "TestPaths.h"
#include "gui/JsBorder.h"
#include "gui/JsCaption.h"
#include "gui/PlainCaption.h"
#include "gui/SkinnedFrame.h"
#include "skin/SkinFile.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;
using skin::CaptionButton;

// Each test builds a fresh window through openWindow. m_skin is read once from the default skin
// and serves as the reference for pictures, numbers and colours.
class TestSkinnedFrame : public QObject {
    Q_OBJECT

private:
    // Holds the skin files written by tests and the path of a skin file that never exists.
    QTemporaryDir m_folder;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child. The pointer is valid only until cleanup resets m_window.
    gui::SkinnedFrame* m_frame = nullptr;
    skin::Skin m_skin;

    gui::JsCaption* caption() const { return m_frame->caption(); }

    static QString skinPath() { return QStringLiteral(QUILLORY_DEFAULT_SKIN); }

    void openWindow(const QString& skinFile, int style) {
        m_window = std::make_unique<QWidget>();
        // The frame wraps the label as its content and installs itself on the window.
        m_frame = new gui::SkinnedFrame(new QLabel(u"内容"_s), m_window.get());
        m_window->setWindowTitle(u"Quilloryv2.2"_s);
        m_window->setGeometry(120, 80, 500, 300);
        caption()->setStyle(style);
        // This puts the on-top button on the bar, which the tests that draw or click OnTop rely
        // on.
        caption()->setShowOnTop(true);
        m_frame->setSkinPath(skinFile);
        // Showing and waiting for exposure comes last, so grabs and clicks act on a drawn window.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // What the bar shows at a button's place, against the skin picture of that name.
    bool shows(CaptionButton button, const QString& picture) const {
        const QRect place = caption()->buttonRect(button);
        // Both images are converted to RGB32 so that only pixel colours are compared. An empty
        // place returns false, so a hidden button never counts as shown.
        const QImage drawn = caption()->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
        return !place.isEmpty() &&
               drawn == m_skin.picture(picture).convertToFormat(QImage::Format_RGB32);
    }

    // The pointer moved over a widget with no button held, as the system reports it.
    static void hover(QWidget* widget, QPoint point) {
        // The event is sent directly with no button held and with a global position mapped from
        // the widget point, so hover handling runs at once.
        QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }

    void click(CaptionButton button) {
        QTest::mouseClick(caption(), Qt::LeftButton, {}, caption()->buttonRect(button).center());
    }

    QString writeFile(const QByteArray& bytes) {
        // Every call writes to the same file and truncates it, so each data row replaces the
        // previous content.
        const QString path = m_folder.filePath(u"skin.jss"_s);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return path;
    }

private Q_SLOTS:
    void initTestCase() {
        m_skin = skin::ReadSkinFile(skinPath());
        QVERIFY(!m_skin.isEmpty());
    }

    // Destroying the window also destroys the frame, its child, and m_frame is only set again by
    // the next openWindow.
    void cleanup() { m_window.reset(); }

    void skinDrawsTheBarAndTheBorders() {
        openWindow(skinPath(), 1);
        QVERIFY(m_window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(caption()->height(), m_skin.picture(u"TOPLEFT"_s).height());
        // Border 1 is the left border, 2 the right and 3 the bottom, each sized from its own skin
        // picture; the bottom border spans the whole window width.
        QCOMPARE(m_frame->border(1)->width(), m_skin.picture(u"LEFTTOP"_s).width());
        QCOMPARE(m_frame->border(2)->width(), m_skin.picture(u"RIGHTTOP"_s).width());
        QCOMPARE(m_frame->border(3)->height(), m_skin.picture(u"BOTTOM"_s).height());
        QCOMPARE(m_frame->border(3)->width(), m_window->width());
        QVERIFY(shows(CaptionButton::Close, u"CLOSE"_s));
        QVERIFY(shows(CaptionButton::Maximise, u"MAX"_s));
        QVERIFY(shows(CaptionButton::Minimise, u"MIN"_s));
        QVERIFY(shows(CaptionButton::OnTop, u"ONTOP1"_s));
        // QRect::right() is left+width-1, so the close button ends FROMRIGHT pixels before the
        // bar's last column. For example, a 480-wide bar with FROMRIGHT 5 gives 474.
        QCOMPARE(caption()->buttonRect(CaptionButton::Close).right(),
                 caption()->width() - 1 - m_skin.number(u"FROMRIGHT"_s));
        QCOMPARE(m_window->palette().color(QPalette::Window),
                 skin::ColourFromNumber(m_skin.number(u"PARENTBACKCOLOR"_s)));
        QCOMPARE(caption()->foreColor(), skin::ColourFromNumber(m_skin.number(u"FORECOLOR"_s)));
    }

    void styleZeroDrawsOnlyClose() {
        openWindow(skinPath(), 0);
        QVERIFY(shows(CaptionButton::Close, u"CLOSE"_s));
        QVERIFY(caption()->buttonRect(CaptionButton::Maximise).isEmpty());
        QVERIFY(caption()->buttonRect(CaptionButton::Minimise).isEmpty());
        const QRect before = m_window->geometry();
        // The point (60,10) is used throughout as a spot on the bar clear of the buttons. Under
        // style 0 a double-click there neither maximises nor moves the window.
        QTest::mouseDClick(caption(), Qt::LeftButton, {}, QPoint(60, 10));
        QCOMPARE(m_window->geometry(), before);
        QVERIFY(!caption()->maximisedByBar());
    }

    void pointerOverAndPressedPictures() {
        openWindow(skinPath(), 1);
        const QPoint close = caption()->buttonRect(CaptionButton::Close).center();
        hover(caption(), close);
        // Suffix 3 is the hover picture, suffix 2 the pressed picture, and no suffix the resting
        // picture.
        QVERIFY(shows(CaptionButton::Close, u"CLOSE3"_s));
        QTest::mousePress(caption(), Qt::LeftButton, {}, close);
        QVERIFY(shows(CaptionButton::Close, u"CLOSE2"_s));
        // Released away from the button: no click.
        QTest::mouseRelease(caption(), Qt::LeftButton, {}, QPoint(60, 10));
        QVERIFY(m_window->isVisible());
        hover(caption(), QPoint(60, 10));
        // Moving the pointer off the button returns it to its resting picture.
        QVERIFY(shows(CaptionButton::Close, u"CLOSE"_s));
        hover(caption(), caption()->buttonRect(CaptionButton::Minimise).center());
        QVERIFY(shows(CaptionButton::Minimise, u"MIN3"_s));
    }

    // The same with the plain buttons of a bar without a skin.
    void clicksUnderEachStyle_data() {
        QTest::addColumn<bool>("skinned");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("effect");
        // The button is stored as an int column and turned back into a CaptionButton in the test.
        const int close = int(CaptionButton::Close);
        const int maximise = int(CaptionButton::Maximise);
        const int minimise = int(CaptionButton::Minimise);
        // Every row appears once with the skin and once without. addRow fills the name in, giving
        // for example "close, style 4, no skin".
        for (const bool skinned : {true, false}) {
            const char* bar = skinned ? "skin" : "no skin";
            QTest::addRow("close, %s", bar) << skinned << 1 << close << u"closed"_s;
            QTest::addRow("close, style 0, %s", bar) << skinned << 0 << close << u"closed"_s;
            // The rows fix which button acts under which style: close under 0 and 1 but not 4,
            // maximise under 1 and 2 but not 3, and minimise under 1 and 4.
            QTest::addRow("close, style 4, %s", bar) << skinned << 4 << close << u"none"_s;
            QTest::addRow("maximise, %s", bar) << skinned << 1 << maximise << u"maximised"_s;
            QTest::addRow("maximise, style 2, %s", bar)
                << skinned << 2 << maximise << u"maximised"_s;
            QTest::addRow("maximise, style 3, %s", bar) << skinned << 3 << maximise << u"none"_s;
            QTest::addRow("minimise, %s", bar) << skinned << 1 << minimise << u"minimised"_s;
            QTest::addRow("minimise, style 4, %s", bar)
                << skinned << 4 << minimise << u"minimised"_s;
        }
    }

    void clicksUnderEachStyle() {
        QFETCH(bool, skinned);
        QFETCH(int, style);
        QFETCH(int, button);
        QFETCH(QString, effect);
        // Without a skin the path names a file that is never created, so the bar draws its plain
        // buttons.
        openWindow(skinned ? skinPath() : m_folder.filePath(u"missing.jss"_s), style);
        const QRect before = m_window->geometry();
        click(CaptionButton(button));
        // The checks run in order: a closed window is tested first because it is also not
        // minimised, and minimising is tested before the bar's own maximise flag.
        const QString seen = !m_window->isVisible()        ? u"closed"_s
                             : m_window->isMinimized()     ? u"minimised"_s
                             : caption()->maximisedByBar() ? u"maximised"_s
                                                           : u"none"_s;
        QCOMPARE(seen, effect);
        if (effect == u"none"_s) {
            // A button that does nothing must leave the geometry untouched as well.
            QCOMPARE(m_window->geometry(), before);
        }
        if (effect == u"minimised"_s) {
            // As these tests show, style2 reads 2 when normal, 1 when maximised by the bar and 0
            // after minimising.
            QCOMPARE(caption()->style2(), 0);
        }
    }

    // Maximised the bar's way the window fills the work area with its borders hidden and no
    // outline, cannot be dragged or resized by its borders, and comes back exactly.
    void maximiseToTheWorkAreaAndBack() {
        openWindow(skinPath(), 1);
        const QRect before = m_window->geometry();
        QCOMPARE(caption()->style2(), 2);
        QVERIFY(m_frame->border(1)->resizing());
        // Before maximising, the window has an outline mask and a left border that resizes.
        QVERIFY(!m_window->mask().isEmpty());

        QTest::mouseDClick(caption(), Qt::LeftButton, {}, QPoint(60, 10));
        // The available geometry is the screen's work area, so the maximised window fills the work
        // area rather than the full screen.
        QCOMPARE(m_window->geometry(), m_window->screen()->availableGeometry());
        QCOMPARE(caption()->style2(), 1);
        // While maximised, the maximise button shows the restore picture.
        QVERIFY(shows(CaptionButton::Maximise, u"RES1"_s));
        for (int type = 1; type <= 3; ++type) {
            QVERIFY(m_frame->border(type)->isHidden());
            QVERIFY(!m_frame->border(type)->resizing());
        }
        QVERIFY(m_window->mask().isEmpty());

        click(CaptionButton::Maximise);
        QCOMPARE(m_window->geometry(), before);
        QCOMPARE(caption()->style2(), 2);
        QVERIFY(m_frame->border(3)->isVisible());
        QVERIFY(m_frame->border(3)->resizing());
        // After restoring, the mask is rebuilt from the original size with winding fill, the same
        // as before maximising.
        QCOMPARE(m_window->mask(), QRegion(skin::WindowRegion(before.size()), Qt::WindingFill));
    }

    void systemMaximiseBecomesTheBars() {
        openWindow(skinPath(), 1);
        const QRect before = m_window->geometry();
        m_window->showMaximized();
        // A system maximise is turned into the bar's own: Qt's maximised state is cleared and the
        // work-area geometry is set instead. QTRY is used because this happens through events.
        QTRY_VERIFY(caption()->maximisedByBar());
        QTRY_VERIFY(!m_window->isMaximized());
        QCOMPARE(m_window->geometry(), m_window->screen()->availableGeometry());
        // The geometry from before the system maximise was kept, so the toggle restores it
        // exactly.
        caption()->toggleMaximised();
        QCOMPARE(m_window->geometry(), before);
    }

    void onTopTwiceReturnsToTheNormalLayer() {
        openWindow(skinPath(), 1);
        click(CaptionButton::OnTop);
        QVERIFY(caption()->onTop());
        QVERIFY(m_window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(shows(CaptionButton::OnTop, u"ONTOP3"_s));
        click(CaptionButton::OnTop);
        QVERIFY(!caption()->onTop());
        QVERIFY(!m_window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        // Both the native window flags and the widget's own flags must lose the stay-on-top hint.
        QVERIFY(!m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(shows(CaptionButton::OnTop, u"ONTOP1"_s));
    }

    void windowTooSmallSpringsBack() {
        openWindow(skinPath(), 1);
        m_window->resize(100, 60);
        // A size below the least size springs back to kLeastSize after the resize is handled, and
        // the mask follows the new size.
        QTRY_COMPARE(m_window->size(), skin::kLeastSize);
        QCOMPARE(m_window->mask(), QRegion(skin::WindowRegion(skin::kLeastSize), Qt::WindingFill));
    }

    void bordersShowTheirSizingShapeOnlyUnderStyleOne_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("type");
        // nearEnd places the point 2 pixels from a border's far end, in its corner zone. The right
        // corner and the bottom right end both show the diagonal cursor, while any style other
        // than 1 shows the arrow.
        QTest::addColumn<bool>("nearEnd");
        QTest::addColumn<int>("shape");
        QTest::newRow("left") << 1 << 1 << false << int(Qt::SizeHorCursor);
        QTest::newRow("left corner") << 1 << 1 << true << int(Qt::SizeBDiagCursor);
        QTest::newRow("right corner") << 1 << 2 << true << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom") << 1 << 3 << false << int(Qt::SizeVerCursor);
        QTest::newRow("bottom right end") << 1 << 3 << true << int(Qt::SizeFDiagCursor);
        QTest::newRow("style 2") << 2 << 1 << false << int(Qt::ArrowCursor);
    }

    void bordersShowTheirSizingShapeOnlyUnderStyleOne() {
        QFETCH(int, style);
        QFETCH(int, type);
        QFETCH(bool, nearEnd);
        QFETCH(int, shape);
        openWindow(skinPath(), style);
        gui::JsBorder* border = m_frame->border(type);
        // On the bottom border the point is at y=1, with x either width-2 or 100. On a side border
        // it is at x=1, with y either height-2 or 50.
        const QPoint point = type == 3 ? QPoint(nearEnd ? border->width() - 2 : 100, 1)
                                       : QPoint(1, nearEnd ? border->height() - 2 : 50);
        hover(border, point);
        QCOMPARE(int(border->cursor().shape()), shape);
    }

    void unreadableSkinLeavesTheBarWorking_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The whole default skin is read once so that the truncated row can drop its last 100
        // bytes.
        const QByteArray whole = [] {
            QFile file(skinPath());
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        QTest::newRow("garbage") << QByteArray("garbage, not a skin");
        QTest::newRow("truncated") << whole.left(whole.size() - 100);
        // Empty bytes stand for no file at all: nothing is written, and the path of a file that
        // never exists is used.
        QTest::newRow("missing") << QByteArray();
    }

    void unreadableSkinLeavesTheBarWorking() {
        QFETCH(QByteArray, bytes);
        const QString path =
            bytes.isEmpty() ? m_folder.filePath(u"missing.jss"_s) : writeFile(bytes);
        openWindow(path, 1);
        // Even with no usable skin, the bar and borders still get a positive size.
        QVERIFY(caption()->height() > 0);
        QVERIFY(m_frame->border(1)->width() > 0);
        // Plain buttons in a row from the right, on a bar of the back colour.
        int right = caption()->width() - gui::kPlainFromRight;
        for (CaptionButton button : {CaptionButton::Close, CaptionButton::Maximise,
                                     CaptionButton::Minimise, CaptionButton::OnTop}) {
            const QRect place = caption()->buttonRect(button);
            QCOMPARE(place, QRect(QPoint(right - gui::kPlainButtonSize.width(), gui::kPlainFromTop),
                                  gui::kPlainButtonSize));
            right = place.left() - gui::kPlainIconSpace;
        }
        const QImage bar = caption()->grab().toImage();
        // The top row in the middle of the bar has the back colour.
        QCOMPARE(bar.pixelColor(caption()->width() / 2, 1), caption()->backColor());
        const QRect close = caption()->buttonRect(CaptionButton::Close);
        // The close area must differ from the same-sized area six button widths to its left, so
        // the plain close button draws a mark.
        QVERIFY(bar.copy(close).convertToFormat(QImage::Format_RGB32) !=
                bar.copy(close.translated(-close.width() * 6, 0))
                    .convertToFormat(QImage::Format_RGB32)); // a mark, not the bare bar
        // The pointer over the plain close button shows on it.
        hover(caption(), close.center());
        // The hovered close area is grabbed again and compared with the earlier capture taken
        // without hover.
        QVERIFY(caption()->grab(close).toImage().convertToFormat(QImage::Format_RGB32) !=
                bar.copy(close).convertToFormat(QImage::Format_RGB32));
        hover(caption(), QPoint(60, 10));
        // Double-clicking the empty bar still maximises the window without a skin.
        QTest::mouseDClick(caption(), Qt::LeftButton, {}, QPoint(60, 10));
        QVERIFY(caption()->maximisedByBar());
        // A good skin set afterwards draws at once.
        m_frame->setSkinPath(skinPath());
        // The comparison uses m_skin, which was read from the same default skin.
        QVERIFY(shows(CaptionButton::Close, u"CLOSE"_s));
    }
};

QTEST_MAIN(TestSkinnedFrame)
#include "TestSkinnedFrame.moc"
