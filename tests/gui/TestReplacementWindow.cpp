// The replacement window driven through its named controls, opened from the main window.
#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "gui/ReplacementWindow.h"
#include "support/Files.h"
#include "support/WindowDriver.h"
#include "web/Gbk.h"
#include "web/Paths.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test gets a freshly shown main window. The program folder points at a temporary directory,
// so re.txt is read and written only there.
class TestReplacementWindow : public QObject {
    Q_OBJECT

private:
    // Used as the program folder for the whole run; it is removed with the test object.
    QTemporaryDir m_home;
    // Rebuilt in init and destroyed in cleanup, so no window or unsaved text carries over between
    // tests.
    std::unique_ptr<gui::MainWindow> m_window;

    gui::QueuedAnswers& answers() { return gui::TestAnswers(); }
    // The path resolves under the program folder, so it depends on SetProgramFolder having run in
    // initTestCase.
    QString replacementFile() const { return web::ProgramFile(u"re.txt"_s); }

    gui::ReplacementWindow* openReplacementWindow() {
        // Command4 on the main window opens the replacement window. The window is then found as a
        // child, so the result is nullptr if none was opened.
        testing::click(*m_window, u"Command4"_s);
        return m_window->findChild<gui::ReplacementWindow*>();
    }

    // A closed window is gone once the events are handled.
    static void closeWindow(QWidget* window) {
        window->close();
        // Without this flush the deferred delete would still be pending, and findChild would keep
        // finding the closed window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QLineEdit* field(gui::ReplacementWindow* window, const QString& name) {
        return testing::control<QLineEdit>(*window, name);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        web::SetProgramFolder(m_home.path());
    }

    void init() {
        // Queued answers are reset for each test. With answering on, messages are recorded instead
        // of being shown, which lets saveAndReload read them back.
        answers() = {};
        answers().answering = true;
        // Each test starts without a replacement file unless it writes one itself.
        QFile::remove(replacementFile());
        m_window = std::make_unique<gui::MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    // The default program folder is restored before the temporary directory is removed.
    void cleanupTestCase() { web::SetProgramFolder(QString()); }

    void opensEmptyWithItsControls() {
        gui::ReplacementWindow* window = openReplacementWindow();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), u"商品标题和描述替换"_s);
        // There are five rows, each with a find field Text1_n and a replacement field Text2_n.
        for (int n = 0; n < 5; ++n) {
            for (const QString& name : {u"Text1_%1"_s.arg(n), u"Text2_%1"_s.arg(n)}) {
                QVERIFY2(field(window, name) != nullptr, qPrintable(name));
                QVERIFY2(field(window, name)->text().isEmpty(), qPrintable(name));
            }
        }
        QStringList labels;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            labels.append(label->text());
        }
        for (const QString& text :
             {u"替换一"_s, u"替换五"_s, u"-->"_s, u"替换对象是：商品标题和商品描述内容"_s}) {
            QVERIFY2(labels.contains(text), qPrintable(text));
        }
        QCOMPARE(testing::control<QPushButton>(*window, u"Command1"_s)->text(), u"保存"_s);
        // A second press shows the same window.
        QCOMPARE(openReplacementWindow(), window);
        QCOMPARE(m_window->findChildren<gui::ReplacementWindow*>().size(), 1);
    }

    // A short line fills the first fields; the piece after the last "^" is no text.
    void loadsTheFileWhenFirstShown() {
        // Each field is stored followed by "^". This line gives Text1_0=QQ, Text2_0=微信,
        // Text1_1=电话, and an empty Text2_1. The file is GBK bytes ending in CRLF.
        QVERIFY(testing::WriteBytes(replacementFile(), web::ToGbk(u"QQ^微信^电话^^"_s) + "\r\n"));
        gui::ReplacementWindow* window = openReplacementWindow();
        QCOMPARE(field(window, u"Text1_0"_s)->text(), u"QQ"_s);
        QCOMPARE(field(window, u"Text2_0"_s)->text(), u"微信"_s);
        QCOMPARE(field(window, u"Text1_1"_s)->text(), u"电话"_s);
        QCOMPARE(field(window, u"Text2_1"_s)->text(), QString());
        QCOMPARE(field(window, u"Text1_2"_s)->text(), QString());
    }

    void saveAndReload_data() {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        // Commas, quotes, tabs, "#" and leading or trailing blanks must all survive the write and
        // read unchanged.
        QTest::newRow("commas and quotes") << u"a,\"b\",'c'"_s << u"\"x\",y"_s;
        QTest::newRow("tab and hash") << u"QQ:\t123#4"_s << u"# 客服\t"_s;
        QTest::newRow("blanks kept") << u"  电话  "_s << QString();
    }

    // What the fields hold comes back unchanged in a window that reads the file again.
    void saveAndReload() {
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        gui::ReplacementWindow* window = openReplacementWindow();
        field(window, u"Text1_3"_s)->insert(find); // pasted: a typed tab would move on
        field(window, u"Text2_3"_s)->insert(replacement);
        testing::click(*window, u"Command1"_s);
        QCOMPARE(answers().messages, QStringList{u"保存完成！"_s});
        // All ten fields are written with a "^" after each. Fields 0 to 5 are empty and give six
        // carets, then come find^ and replacement^, and the empty fields 8 and 9 add the last two
        // carets.
        QCOMPARE(testing::ReadBytes(replacementFile()),
                 web::ToGbk(u"^^^^^^"_s + find + u'^' + replacement + u"^^^"_s) + "\r\n");

        closeWindow(window);
        // Checks that the old window is deleted, so the next press builds a new window that reads
        // the file again.
        QVERIFY(m_window->findChild<gui::ReplacementWindow*>() == nullptr);
        window = openReplacementWindow();
        QCOMPARE(field(window, u"Text1_3"_s)->text(), find);
        QCOMPARE(field(window, u"Text2_3"_s)->text(), replacement);
    }

    // Unsaved texts live as long as the window: closing it forgets them.
    void closingForgetsUnsavedTexts() {
        gui::ReplacementWindow* window = openReplacementWindow();
        QTest::keyClicks(field(window, u"Text1_0"_s), u"unsaved"_s);
        // The typed text reaches replacements() at once, without saving.
        QCOMPARE(window->replacements().pairs[0].find, u"unsaved"_s);
        closeWindow(window);
        // Nothing was saved and init removed the file, so the new window opens empty.
        QCOMPARE(field(openReplacementWindow(), u"Text1_0"_s)->text(), QString());
    }

    void exitClosesTheWindow() {
        // A QPointer nulls itself when the window is deleted, which lets the test observe the
        // deletion.
        QPointer<gui::ReplacementWindow> window = openReplacementWindow();
        // Command5 exits the main window, and the replacement window goes with it once the
        // deferred deletes run.
        testing::click(*m_window, u"Command5"_s);
        QVERIFY(!m_window->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }
};

QTEST_MAIN(TestReplacementWindow)
#include "TestReplacementWindow.moc"
