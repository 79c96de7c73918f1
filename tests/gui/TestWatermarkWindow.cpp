// The watermark window driven through its named controls, opened from the main window; and a
// copy run that takes the unsaved values of both settings windows.
#include "AwaitCommand.h"
#include "LastKeystroke.h"
#include "gui/Dialogs.h"
#include "gui/LinkLabel.h"
#include "gui/MainWindow.h"
#include "gui/ReplacementWindow.h"
#include "gui/WatermarkWindow.h"
#include "images/LoadPicture.h"
#include "images/RenderWatermark.h"
#include "images/SampleProductPicture.h"
#include "images/WatermarkPicture.h"
#include "support/Files.h"
#include "support/SandboxServer.h"
#include "support/UploadFileText.h"
#include "support/WindowDriver.h"
#include "urls/UrlFile.h"
#include "web/Gbk.h"
#include "web/Network.h"
#include "web/Paths.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Where a mark of markSize starts on a canvas of canvasSize at left and top percent: the free
// room times the percentage, to the nearest whole number, a half to the even one.
QPoint MarkOrigin(QSize canvasSize, QSize markSize, int left, int top) {
    // For a canvas 101 wide, a mark 30 wide and left 50, the free room is 71 and 71 * 50 / 100 =
    // 35.5, which rounds to 36. At 34.5 it would round to 34, so the tests predict exactly where
    // the window places the mark.
    return {
        static_cast<int>(std::nearbyint((canvasSize.width() - markSize.width()) * left / 100.0)),
        static_cast<int>(std::nearbyint((canvasSize.height() - markSize.height()) * top / 100.0))};
}

// canvas with the text mark of settings stamped at left and top percent, done the plain way: the
// mask's pure white pixels in the settings' colour.
QImage TextStamped(QImage canvas, const images::WatermarkSettings& settings, int left, int top) {
    // The canvas is taken by value, so the caller's image stays as it was. It is converted so that
    // setPixel takes plain RGB values and the result compares pixel for pixel with shownCanvas,
    // which is also RGB32.
    canvas.convertTo(QImage::Format_RGB32);
    const QImage mask = images::TextMask(settings);
    const QPoint origin = MarkOrigin(canvas.size(), mask.size(), left, top);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            // Only exactly white mask pixels are painted. Grey edge pixels of the glyphs leave the
            // canvas untouched, and the colour is written unblended whatever transparency the
            // settings hold.
            if (mask.pixel(x, y) == qRgb(255, 255, 255)) {
                canvas.setPixel(origin + QPoint(x, y), images::WatermarkColour(settings).rgb());
            }
        }
    }
    return canvas;
}

// QImage equality also compares formats, so every image compared in these tests first passes
// through here.
QImage Rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it, so every
// test starts from a fresh main window and empty answer queues.
class TestWatermarkWindow : public QObject {
    Q_OBJECT

private:
    // m_home becomes the program folder where settings and sample files live; m_work holds the
    // pictures and lists that tests create.
    QTemporaryDir m_home;
    QTemporaryDir m_work;
    std::unique_ptr<testing::SandboxServer> m_sandbox;
    std::unique_ptr<gui::MainWindow> m_window;

    // The shared dialog record: tests queue colours and file names in it and read back the
    // messages, colour requests and file requests it gathers. It is reset in init.
    gui::QueuedAnswers& answers() { return gui::TestAnswers(); }
    // The watermark settings file, one GBK line ending in CRLF, as the saving tests show.
    QString settingsFile() const { return web::ProgramFile(u"setsy.txt"_s); }

    // Command6 on the main window opens the watermark window. findChild returns the first such
    // child, or null if none was made.
    gui::WatermarkWindow* openWatermarkWindow() {
        testing::click(*m_window, u"Command6"_s);
        return m_window->findChild<gui::WatermarkWindow*>();
    }

    // A closed window is gone once the events are handled.
    static void closeWindow(QWidget* window) {
        window->close();
        // Without flushing deferred deletions, the closed window would still be a child, and the
        // next findChild could return it instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QImage shownCanvas(gui::WatermarkWindow* window) {
        // Picture1 is the label that holds the canvas; its pixmap is read back as an image in the
        // common format.
        return Rgb32(testing::control<QLabel>(*window, u"Picture1"_s)->pixmap().toImage());
    }

    // A click on the button's circle: the button is wider than its text.
    static void choose(QWidget* window, const QString& name) {
        auto* button = testing::control<QRadioButton>(*window, name);
        // Clicked at mid-height, so the point lands on the circle whatever the button's height.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    static void retype(QWidget* window, const QString& name, const QString& text) {
        auto* box = testing::control<QLineEdit>(*window, name);
        // Select-all then insert replaces the text in one edit. Typing "100" key by key would pass
        // through "1" and "10" first, and the checks made while typing could react to those.
        box->selectAll();
        box->insert(text);
    }

    bool writeSettingsLine(const QString& line) {
        // Writes the line in the same encoding and line end the window's save produces, so loading
        // reads it as if it had been saved.
        return testing::WriteBytes(settingsFile(), web::ToGbk(line) + "\r\n");
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        QVERIFY(m_work.isValid());
        // Set before any window exists, so every file the window reads or writes lands in the
        // temporary home.
        web::SetProgramFolder(m_home.path());
        web::SetWaitLimits({1s, 2s});
    }

    void init() {
        // Clearing the answers and enabling answering keeps one test's queued colours or file
        // names from reaching the next.
        answers() = {};
        answers().answering = true;
        // Removing these files makes each window open with defaults. sy_pic1.jpg is the downloaded
        // sample that Command7 restores from.
        for (const QString& name : {u"setsy.txt"_s, u"re.txt"_s, u"sy_pic1.jpg"_s}) {
            QFile::remove(web::ProgramFile(name));
        }
        m_window = std::make_unique<gui::MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Destroying the main window also destroys the settings windows it parents.
    void cleanup() { m_window.reset(); }

    void cleanupTestCase() { web::SetProgramFolder(QString()); }

    void opensWithTheDefaults() {
        gui::WatermarkWindow* window = openWatermarkWindow();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), u"图片水印设置"_s);
        QCOMPARE(testing::control<QGroupBox>(*window, u"Frame1"_s)->title(), u"文字水印设置"_s);
        QVERIFY(testing::control<QRadioButton>(*window, u"Option1"_s)->isChecked());
        // These are the text-mode defaults: font size 16, transparency 30, colour 255,0,0 and
        // position 50/50, with no picture path.
        const std::pair<QString, QString> defaults[] = {
            {u"Text1"_s, u"Merivo"_s}, {u"Text2"_s, u"16"_s},  {u"Text3"_s, u"30"_s},
            {u"Text4_0"_s, u"255"_s},  {u"Text4_1"_s, u"0"_s}, {u"Text4_2"_s, u"0"_s},
            {u"Text6"_s, u"50"_s},     {u"Text7"_s, u"50"_s},  {u"Text8"_s, QString()}};
        for (const auto& [name, text] : defaults) {
            QCOMPARE(testing::control<QLineEdit>(*window, name)->text(), text);
        }
        // The colour numbers are held but not shown; Text5 shows the colour as a swatch instead.
        for (const QString& name : {u"Text4_0"_s, u"Text4_1"_s, u"Text4_2"_s}) {
            QVERIFY(testing::control<QLineEdit>(*window, name)->isHidden());
        }
        QVERIFY(
            testing::control<QLineEdit>(*window, u"Text5"_s)->styleSheet().contains(u"#ff0000"_s));
        QCOMPARE(shownCanvas(window), Rgb32(images::SampleProductPicture()));
        QCOMPARE(Rgb32(testing::control<QLabel>(*window, u"Picture2"_s)->pixmap().toImage()),
                 Rgb32(images::SampleWatermarkPicture()));
        closeWindow(window);
        // Label11 is a second way to open the same window, and it makes exactly one.
        testing::click(*m_window, u"Label11"_s);
        QCOMPARE(m_window->findChildren<gui::WatermarkWindow*>().size(), 1);
        QVERIFY(m_window->findChild<gui::WatermarkWindow*>()->isVisible());
    }

    void modeButtonsEnableTheirControls() {
        gui::WatermarkWindow* window = openWatermarkWindow();
        const QStringList textControls{u"Text1"_s, u"Text2"_s, u"Command4"_s};
        const QStringList pictureControls{u"Text8"_s, u"Command6"_s};
        const QStringList shared{u"Text3"_s, u"Text6"_s, u"Text7"_s};
        // Names are returned in the order given, so each comparison checks both which controls are
        // enabled and their order.
        const auto enabled = [window](const QStringList& names) {
            QStringList found;
            for (const QString& name : names) {
                if (testing::control<QWidget>(*window, name)->isEnabled()) {
                    found.append(name);
                }
            }
            return found;
        };
        // Text mode enables the font, size and colour controls. Transparency and position stay
        // enabled in both modes.
        QCOMPARE(enabled(textControls + pictureControls + shared), textControls + shared);
        choose(window, u"Option2"_s);
        QCOMPARE(enabled(textControls + pictureControls + shared), pictureControls + shared);
        choose(window, u"Option1"_s);
        QCOMPARE(enabled(textControls + pictureControls + shared), textControls + shared);
    }

    void checksWhileTyping_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Size must lie in 12 to 72, and the other boxes in 1 to 100. "11.6" brings no message, so
        // a fraction above the lower bound is not refused.
        QTest::newRow("size 11") << u"Text2"_s << u"11"_s << u"请输入12至72之间的数字"_s;
        QTest::newRow("size 73") << u"Text2"_s << u"73"_s << u"请输入12至72之间的数字"_s;
        QTest::newRow("size 72") << u"Text2"_s << u"72"_s << QString();
        QTest::newRow("size 11.6") << u"Text2"_s << u"11.6"_s << QString();
        QTest::newRow("size letters") << u"Text2"_s << u"1a"_s << u"请输入12至72之间的数字"_s;
        QTest::newRow("transparency 0") << u"Text3"_s << u"0"_s << u"请输入1至100之间的数字"_s;
        QTest::newRow("transparency 100") << u"Text3"_s << u"100"_s << QString();
        QTest::newRow("left 101") << u"Text6"_s << u"101"_s << u"请输入1至100之间的数字"_s;
        QTest::newRow("top letters") << u"Text7"_s << u"5x"_s << u"请输入1至100之间的数字"_s;
        QTest::newRow("top 1") << u"Text7"_s << u"1"_s << QString();
    }

    // The keystroke that leaves the number refused brings the message; the text stays as typed.
    void checksWhileTyping() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        gui::WatermarkWindow* window = openWatermarkWindow();
        VerifyCheckWhileTyping(window, testing::control<QLineEdit>(*window, box), typed, message);
    }

    // Deleting the old value to type a new one shows the message once.
    void emptyingANumberShowsTheMessageOnce() {
        auto* field = testing::control<QLineEdit>(*openWatermarkWindow(), u"Text3"_s);
        field->selectAll();
        // Backspace empties the field, which brings the message once. The following "4" and "45"
        // are both in range, so no further message comes.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, u"45"_s);
        QCOMPARE(answers().messages, QStringList{u"请输入1至100之间的数字"_s});
        QCOMPARE(field->text(), u"45"_s);
    }

    void aHashGoesAtOnceAndALongTextEmptiesTheField() {
        gui::WatermarkWindow* window = openWatermarkWindow();
        auto* text = testing::control<QLineEdit>(*window, u"Text1"_s);
        text->clear();
        // '#' separates the fields of the settings line; it is dropped as it is typed, without a
        // message.
        QTest::keyClicks(text, u"ab#c"_s);
        QCOMPARE(text->text(), u"abc"_s);
        QVERIFY(answers().messages.isEmpty());

        // "abc" plus 17 characters makes 20, the highest length kept.
        text->insert(QString(17, u'x')); // 20 characters: kept
        QVERIFY(answers().messages.isEmpty());
        text->clear();
        // Twenty-one characters in one insert bring the message, and the field is emptied with
        // focus returned to it.
        text->insert(QString(21, u'x')); // pasted
        QCOMPARE(answers().messages, QStringList{u"水印文字请在20个以内"_s});
        QCOMPARE(text->text(), QString());
        QCOMPARE(window->focusWidget(), text);
    }

    void colourDialogSetsTheColour() {
        gui::WatermarkWindow* window = openWatermarkWindow();
        // The queued colour answers the next colour dialog. colourRequests records the colour the
        // dialog was opened with.
        answers().colours.enqueue(QColor(0, 128, 255));
        testing::click(*window, u"Command4"_s);
        QCOMPARE(answers().colourRequests, QList<QColor>{QColor(255, 0, 0)});
        QCOMPARE(window->settings().red, u"0"_s);
        QCOMPARE(window->settings().green, u"128"_s);
        QCOMPARE(window->settings().blue, u"255"_s);
        // 0,128,255 written as hex is #0080ff, so the swatch follows the chosen colour.
        QVERIFY(
            testing::control<QLineEdit>(*window, u"Text5"_s)->styleSheet().contains(u"#0080ff"_s));

        // Cancelled: the colour stays.
        testing::click(*window, u"Command4"_s);
        QCOMPARE(answers().colourRequests.size(), 2);
        QCOMPARE(window->settings().green, u"128"_s);
        QVERIFY(
            testing::control<QLineEdit>(*window, u"Text5"_s)->styleSheet().contains(u"#0080ff"_s));
    }

    void watermarkPictureDialog() {
        QImage mark(30, 20, QImage::Format_RGB32);
        mark.fill(QColor(10, 200, 30));
        const QString markFile = m_work.filePath(u"mark.BMP"_s);
        QVERIFY(mark.save(markFile, "BMP"));
        gui::WatermarkWindow* window = openWatermarkWindow();
        choose(window, u"Option2"_s);
        // Two answers for two clicks. The first names a file that was never written, and the
        // second is the real file padded with spaces, which must be trimmed.
        answers().fileNames.append({m_work.filePath(u"mark.png"_s), u"  "_s + markFile + u" "_s});

        testing::click(*window, u"Command6"_s);
        // The missing file leaves the path field empty.
        QCOMPARE(testing::control<QLineEdit>(*window, u"Text8"_s)->text(), QString());
        QCOMPARE(answers().fileRequests.constLast().kind, app::FileRequest::Kind::Open);
        QVERIFY(
            answers().fileRequests.constLast().filter.startsWith(u"图片文件(*.jpg *.gif *.bmp"_s));

        testing::click(*window, u"Command6"_s);
        // The trimmed path is kept, and the upper-case .BMP extension is accepted.
        QCOMPARE(testing::control<QLineEdit>(*window, u"Text8"_s)->text(), markFile);
        QCOMPARE(Rgb32(window->watermarkPicture()), mark);
        QCOMPARE(Rgb32(testing::control<QLabel>(*window, u"Picture2"_s)->pixmap().toImage()), mark);
    }

    // The test button stamps the mark at its place; every press stamps again.
    void testStampsTheSample() {
        gui::WatermarkWindow* window = openWatermarkWindow();
        answers().colours.enqueue(QColor(0, 0, 255));
        testing::click(*window, u"Command4"_s);
        // Left 1 and top 100 put the text mark's origin one percent across the free width and at
        // the bottom edge, since the whole free height is used.
        retype(window, u"Text6"_s, u"1"_s);
        retype(window, u"Text7"_s, u"100"_s);
        const QImage sample = Rgb32(images::SampleProductPicture());
        testing::click(*window, u"Command2"_s);
        const QImage once = TextStamped(sample, window->settings(), 1, 100);
        QVERIFY(once != sample);
        QCOMPARE(shownCanvas(window), once);

        // A picture mark at 30 percent transparency, pressed twice, blends twice.
        choose(window, u"Option2"_s);
        retype(window, u"Text6"_s, u"50"_s);
        retype(window, u"Text7"_s, u"50"_s);
        // The canvas is not reset between presses, so each press blends over the previous result,
        // starting from the text-stamped canvas.
        testing::click(*window, u"Command2"_s);
        testing::click(*window, u"Command2"_s);
        const QImage mark = Rgb32(images::SampleWatermarkPicture());
        const QPoint origin = MarkOrigin(sample.size(), mark.size(), 50, 50);
        const QImage canvas = shownCanvas(window);
        for (const QPoint at : {QPoint(0, 0), QPoint(5, 5), QPoint(40, 16)}) {
            const QRgb c = mark.pixel(at);
            QRgb b = once.pixel(origin + at);
            const auto blend = [](int marked, int below) {
                // The mark keeps 70 percent and the picture below keeps 30. With mark 200 over
                // 100, one press gives 200 - 30 = 170, and a second gives 200 - 9 = 191.
                return static_cast<int>(std::nearbyint(marked - 30 * (marked - below) / 100.0));
            };
            for (int press = 0; press < 2; ++press) {
                b = qRgb(blend(qRed(c), qRed(b)), blend(qGreen(c), qGreen(b)),
                         blend(qBlue(c), qBlue(b)));
            }
            QCOMPARE(canvas.pixel(origin + at), b);
        }
        // The pixel just above and left of the origin shows that the blend stays inside the mark's
        // rectangle.
        QCOMPARE(canvas.pixel(origin - QPoint(1, 1)), once.pixel(origin - QPoint(1, 1)));
    }

    void restoreLoadsTheDownloadedSample() {
        gui::WatermarkWindow* window = openWatermarkWindow();
        // Command2 stamps the canvas, so the restore that follows has something to undo.
        testing::click(*window, u"Command2"_s);
        QVERIFY(shownCanvas(window) != Rgb32(images::SampleProductPicture()));
        testing::click(*window, u"Command7"_s);
        // With no sy_pic1.jpg present, restore falls back to the built-in sample product picture.
        QCOMPARE(shownCanvas(window), Rgb32(images::SampleProductPicture()));

        QImage downloaded(120, 90, QImage::Format_RGB32);
        downloaded.fill(QColor(90, 90, 90));
        QVERIFY(downloaded.save(web::ProgramFile(u"sy_pic1.jpg"_s), "JPG"));
        testing::click(*window, u"Command7"_s);
        // JPEG is lossy, so the expected image is the saved file as loaded back, not the image
        // that was written.
        QCOMPARE(shownCanvas(window),
                 Rgb32(images::LoadPicture(web::ProgramFile(u"sy_pic1.jpg"_s))));
    }

    // Saved, closed and opened again; tabs and quotes leave the text, "#" every field.
    void saveAndReload() {
        gui::WatermarkWindow* window = openWatermarkWindow();
        // Commas survive saving, while quotes and the tab are removed.
        retype(window, u"Text1"_s, u"a,\"b\"\tc"_s);
        retype(window, u"Text3"_s, u"45"_s);
        choose(window, u"Option2"_s);
        retype(window, u"Text8"_s, u"/pics/a,b#1.jpg"_s);
        // Earlier edits may have queued messages; clearing them lets the comparison check only the
        // save's message.
        answers().messages.clear();
        testing::click(*window, u"Command5"_s);
        QCOMPARE(answers().messages, QStringList{u"保存完成"_s});
        // The field order is mode word, text, size, transparency, red, green, blue, left, top and
        // picture path. '#' is removed from the path too.
        QCOMPARE(testing::ReadBytes(settingsFile()),
                 web::ToGbk(u"图片水印#a,bc#16#45#255#0#0#50#50#/pics/a,b1.jpg"_s) + "\r\n");

        closeWindow(window);
        window = openWatermarkWindow();
        QVERIFY(testing::control<QRadioButton>(*window, u"Option2"_s)->isChecked());
        QCOMPARE(testing::control<QLineEdit>(*window, u"Text1"_s)->text(), u"a,bc"_s);
        QCOMPARE(testing::control<QLineEdit>(*window, u"Text3"_s)->text(), u"45"_s);
        QCOMPARE(testing::control<QLineEdit>(*window, u"Text8"_s)->text(), u"/pics/a,b1.jpg"_s);
        QVERIFY(testing::control<QLineEdit>(*window, u"Text8"_s)->isEnabled());
    }

    void savingTheDefaults() {
        testing::click(*openWatermarkWindow(), u"Command5"_s);
        QCOMPARE(testing::ReadBytes(settingsFile()),
                 web::ToGbk(u"文字水印#Merivo#16#30#255#0#0#50#50#"_s) + "\r\n");
    }

    void loadRules_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("textMode");
        QTest::addColumn<QString>("transparency");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QStringList>("messages");
        // Transparency 0 is refused on loading and silently becomes 50, while left 10 and top 20
        // are kept.
        QTest::newRow("transparency 0") << u"文字水印#M#16#0#1#2#3#10#20#"_s << true << u"50"_s
                                        << u"10"_s << u"20"_s << QStringList();
        // Letters in transparency and left, and 101 in top, each fall back to 50 with no message.
        QTest::newRow("letters") << u"文字水印#M#16#abc#1#2#3#x#101#"_s << true << u"50"_s
                                 << u"50"_s << u"50"_s << QStringList();
        // Any mode word other than 文字水印 loads picture mode, and 100 is accepted for transparency
        // and left.
        QTest::newRow("100 and another mode word")
            << u"水印#M#16#100#1#2#3#100#1#"_s << false << u"100"_s << u"100"_s << u"1"_s
            << QStringList();
        // A font size of 8 is the one refusal on loading that brings a message. The other fields
        // are still read.
        QTest::newRow("font size refused on loading")
            << u"文字水印#M#8#30#1#2#3#50#50#"_s << true << u"30"_s << u"50"_s << u"50"_s
            << QStringList{u"请输入12至72之间的数字"_s};
    }

    void loadRules() {
        QFETCH(QString, line);
        QFETCH(bool, textMode);
        QFETCH(QString, transparency);
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(QStringList, messages);
        QVERIFY(writeSettingsLine(line));
        gui::WatermarkWindow* window = openWatermarkWindow();
        QCOMPARE(testing::control<QRadioButton>(*window, u"Option1"_s)->isChecked(), textMode);
        QCOMPARE(testing::control<QWidget>(*window, u"Command6"_s)->isEnabled(), !textMode);
        QCOMPARE(testing::control<QLineEdit>(*window, u"Text3"_s)->text(), transparency);
        QCOMPARE(testing::control<QLineEdit>(*window, u"Text6"_s)->text(), left);
        QCOMPARE(testing::control<QLineEdit>(*window, u"Text7"_s)->text(), top);
        // Red 1, green 2 and blue 3 load in every row, giving the swatch #010203.
        QCOMPARE(window->settings().blue, u"3"_s);
        QVERIFY(
            testing::control<QLineEdit>(*window, u"Text5"_s)->styleSheet().contains(u"#010203"_s));
        QCOMPARE(answers().messages, messages);
    }

    void overlongTextRefusedOnLoading() {
        // Twenty-one characters exceed the limit of 20, so the text is refused on loading and left
        // empty.
        QVERIFY(writeSettingsLine(u"文字水印#"_s + QString(21, u'字') + u"#16#30#1#2#3#50#50#"_s));
        gui::WatermarkWindow* window = openWatermarkWindow();
        QCOMPARE(answers().messages, QStringList{u"水印文字请在20个以内"_s});
        QCOMPARE(testing::control<QLineEdit>(*window, u"Text1"_s)->text(), QString());
    }

    // A saved picture path loads its picture; a path gone missing falls back to the downloaded
    // sample mark.
    void loadingInPictureModeShowsThePicture() {
        QImage mark(24, 12, QImage::Format_RGB32);
        mark.fill(QColor(250, 10, 10));
        const QString markFile = m_work.filePath(u"saved.bmp"_s);
        QVERIFY(mark.save(markFile, "BMP"));
        QVERIFY(writeSettingsLine(u"图片水印#M#16#30#0#0#0#50#50#"_s + markFile));
        gui::WatermarkWindow* window = openWatermarkWindow();
        QCOMPARE(testing::control<QLineEdit>(*window, u"Text8"_s)->text(), markFile);
        QCOMPARE(Rgb32(testing::control<QLabel>(*window, u"Picture2"_s)->pixmap().toImage()), mark);
        closeWindow(window);

        QImage downloaded(16, 16, QImage::Format_RGB32);
        downloaded.fill(Qt::black);
        // sy_pic2.jpg is the downloaded sample mark. init does not remove it, so the test removes
        // it at the end.
        QVERIFY(downloaded.save(web::ProgramFile(u"sy_pic2.jpg"_s), "JPG"));
        QVERIFY(writeSettingsLine(u"图片水印#M#16#30#0#0#0#50#50#/gone/mark.jpg"_s));
        window = openWatermarkWindow();
        // Only the size is checked because the fallback is a lossy JPEG.
        QCOMPARE(window->watermarkPicture().size(), QSize(16, 16));
        QFile::remove(web::ProgramFile(u"sy_pic2.jpg"_s));
    }

    // Neither window is saved: the run takes what their fields hold, and the canvas then shows the
    // last description picture marked.
    void aCopyRunUsesTheLiveValuesOfBothWindows() {
        // This test makes its own sandbox, since the class starts none for the others.
        const auto sandbox = std::make_unique<testing::SandboxServer>();
        QVERIFY(sandbox->started());
        m_window->runStartup();
        QVERIFY(AwaitCommand(*m_window));
        const QString shopId =
            sandbox->shopWithNote(u"exactly one list page"_s)[u"shopId"_s].toString();
        const QString id = sandbox->shopItems(shopId).constFirst().value(u"id"_s).toString();
        const QString urlFile = m_work.filePath(u"one.txt"_s);
        QVERIFY(urls::WriteUrlFile(urlFile, {urls::UrlFileLine(id)}));
        answers().fileNames.enqueue(urlFile);
        testing::click(*m_window, u"Command2"_s);
        QVERIFY(AwaitCommand(*m_window));
        QCOMPARE(m_window->urlList().count(), 1);

        testing::click(*m_window, u"Command4"_s);
        auto* replacements = m_window->findChild<gui::ReplacementWindow*>();
        // These replacement pairs are typed but never saved. The run must read them from the open
        // window.
        testing::control<QLineEdit>(*replacements, u"Text1_0"_s)->insert(u"品质保证"_s);
        testing::control<QLineEdit>(*replacements, u"Text2_0"_s)->insert(u"替换成功"_s);
        gui::WatermarkWindow* window = openWatermarkWindow();
        answers().colours.enqueue(QColor(0, 255, 0));
        testing::click(*window, u"Command4"_s);
        retype(window, u"Text6"_s, u"1"_s);
        retype(window, u"Text7"_s, u"1"_s);
        // Check4 and Check5 are clicked on the main window before the run starts.
        testing::click(*m_window, u"Check4"_s);
        testing::click(*m_window, u"Check5"_s);

        const QString csv = m_work.filePath(u"live.csv"_s);
        testing::control<QLineEdit>(*m_window, u"Text1"_s)->setText(csv);
        testing::click(*m_window, u"Command12"_s);
        QVERIFY(AwaitCommand(*m_window));
        QCOMPARE(answers().messages.constLast(), u"下载完成。"_s);
        const QString upload = UploadText(csv);
        QVERIFY(upload.contains(u"替换成功"_s));
        QVERIFY(!upload.contains(u"品质保证"_s));
        // Neither settings file exists, so the run used the fields' unsaved values.
        QVERIFY(!QFile::exists(settingsFile()));
        QVERIFY(!QFile::exists(web::ProgramFile(u"re.txt"_s)));

        const QImage canvas = shownCanvas(window);
        QVERIFY(canvas != Rgb32(images::SampleProductPicture()));
        const QImage mask = images::TextMask(window->settings());
        const QPoint origin = MarkOrigin(canvas.size(), mask.size(), 1, 1);
        int marked = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                if (mask.pixel(x, y) == qRgb(255, 255, 255)) {
                    // Every pixel under the mask must be exactly the chosen green, so the run's
                    // text mark is painted without blending.
                    QCOMPARE(canvas.pixel(origin + QPoint(x, y)), qRgb(0, 255, 0));
                    ++marked;
                }
            }
        }
        // At least one pixel must be marked, so an empty mask cannot pass the loop trivially.
        QVERIFY(marked > 0);
    }

    void closingTheMainWindowClosesIt() {
        // QPointer becomes null when its window is deleted, which is how the end of the test sees
        // that both windows are gone.
        QPointer<gui::WatermarkWindow> window = openWatermarkWindow();
        testing::click(*m_window, u"Command4"_s);
        QPointer<gui::ReplacementWindow> replacements =
            m_window->findChild<gui::ReplacementWindow*>();
        QVERIFY(m_window->close());
        // Closed, not merely hidden with their parent: they are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QVERIFY(replacements.isNull());
    }
};

// QTEST_MAIN creates the application object that the windows need and then runs the slots.
QTEST_MAIN(TestWatermarkWindow)
#include "TestWatermarkWindow.moc"
