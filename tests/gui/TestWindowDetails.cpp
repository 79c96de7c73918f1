// The main window's smaller manners, driven through its named controls against the sandbox
// market: closing during a run, where the progress line's parts stay, the window's size, the
// keyboard, and where the settings windows open.
#include "AwaitCommand.h"
#include "ItemPagePattern.h"
#include "copyrun/RunFolders.h"
#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "gui/WatermarkWindow.h"
#include "support/HoldingProxy.h"
#include "support/SandboxServer.h"
#include "support/UploadFileText.h"
#include "support/WindowDriver.h"
#include "urls/UrlEntry.h"
#include "urls/UrlFile.h"
#include "web/Network.h"
#include "web/Paths.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Where the progress line's parts stand, and whether its text fits, at one moment of a run.
struct ProgressPlaces {
    int progressBarX = 0;
    int pictureBarX = 0;
    bool textFits = true;

    friend bool operator==(const ProgressPlaces&, const ProgressPlaces&) = default;
};

} // namespace

class TestWindowDetails : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_work;
    std::unique_ptr<testing::SandboxServer> m_sandbox;
    std::unique_ptr<gui::MainWindow> m_window;

    gui::QueuedAnswers& answers() { return gui::TestAnswers(); }

    void awaitCommand() { QVERIFY(AwaitCommand(*m_window)); }

    // Imports count products of the sandbox's plain shop through "导入网址".
    void importProducts(int count) {
        const QString shopId =
            m_sandbox->shopWithNote(u"exactly one list page"_s)[u"shopId"_s].toString();
        QStringList lines;
        for (const QJsonObject& item : m_sandbox->shopItems(shopId).mid(0, count)) {
            lines.append(urls::UrlFileLine(item.value(u"id"_s).toString()));
        }
        const QString file = m_work.filePath(u"import.txt"_s);
        QVERIFY(urls::WriteUrlFile(file, lines));
        answers().fileNames.enqueue(file);
        testing::click(*m_window, u"Command2"_s);
        awaitCommand();
        QCOMPARE(m_window->urlList().count(), count);
    }

    QString runInto(const QString& name) {
        const QString csv = m_work.filePath(name);
        QFile::remove(csv);
        testing::control<QLineEdit>(*m_window, u"Text1"_s)->setText(csv);
        return csv;
    }

    ProgressPlaces progressPlaces() {
        const auto* line = testing::control<QLabel>(*m_window, u"Label6"_s);
        const auto leftEdge = [this](const QString& name) {
            return testing::control<QWidget>(*m_window, name)->mapTo(m_window.get(), QPoint()).x();
        };
        return {leftEdge(u"ProgressBar"_s), leftEdge(u"PictureBar"_s),
                line->fontMetrics().horizontalAdvance(line->text()) <=
                    line->contentsRect().width()};
    }

    void activateWindow() {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        QVERIFY(m_work.isValid());
        web::SetProgramFolder(m_home.path());
        web::SetWaitLimits({1s, 2s});
        m_sandbox = std::make_unique<testing::SandboxServer>();
        QVERIFY(m_sandbox->started());
    }

    void init() {
        answers() = {};
        answers().answering = true;
        m_window = std::make_unique<gui::MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->runStartup();
        awaitCommand();
    }

    void cleanup() { m_window.reset(); }

    void cleanupTestCase() { web::SetProgramFolder(QString()); }

    // The window closes without waiting behind the stop message; the run's files are those of a
    // stop: the product in hand copied, the others in the remaining list.
    void closingDuringARunClosesWithoutAMessage() {
        importProducts(3);
        const QString csv = runInto(u"closed.csv"_s);
        answers().messages.clear();
        testing::HoldingProxy door(m_sandbox->proxyAddress());
        door.hold(ItemPagePattern(urls::EntryId(m_window->urlList().entry(0))));
        testing::click(*m_window, u"Command12"_s);
        QVERIFY(m_window->isBusy());
        QVERIFY(door.awaitHeld());
        m_window->close();
        door.release();
        awaitCommand();
        QVERIFY(!m_window->isVisible());
        QCOMPARE(answers().messages, QStringList());
        QCOMPARE(UploadText(csv).count(u'\n'), 3 + 1);
        QCOMPARE(urls::ReadUrlFile(copyrun::RunFoldersFor(csv).remainingList, 10).kept.size(), 2);
    }

    // At the window's least size, over a run whose counters grow by a digit, the bars keep their
    // left edges, the progress line keeps its whole text and the window keeps its size.
    void progressLineOverARunMovesNothing() {
        m_window->resize(m_window->minimumSize());
        QCoreApplication::processEvents();
        const QSize leastSize = m_window->size();
        importProducts(11);
        runInto(u"places.csv"_s);

        QList<ProgressPlaces> seen;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this, [&] {
            if (seen.isEmpty() || !(seen.constLast() == progressPlaces())) {
                seen.append(progressPlaces());
            }
        });
        sampler.start(0);
        testing::click(*m_window, u"Command12"_s);
        awaitCommand();
        sampler.stop();

        QCOMPARE(testing::control<QLabel>(*m_window, u"Label6"_s)->text(),
                 u"下载完成,共下载11个，成功下载11个，下载失败0个"_s);
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen.constFirst().textFits);
        QCOMPARE(m_window->size(), leastSize);
        QCOMPARE(m_window->minimumSize(), leastSize);
    }

    // A settings window opens where it hides neither the main window's caption bar nor its own.
    void settingsWindowsOpenClearOfTheCaption_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("replacements") << u"Command4"_s;
        QTest::newRow("watermark") << u"Command6"_s;
    }
    void settingsWindowsOpenClearOfTheCaption() {
        QFETCH(QString, button);
        testing::click(*m_window, button);
        QList<QWidget*> windows;
        for (QWidget* child : m_window->findChildren<QWidget*>()) {
            if (child->isWindow() && child->isVisible()) {
                windows.append(child);
            }
        }
        QCOMPARE(windows.size(), 1);
        const QWidget* opened = windows.constFirst();
        const QWidget* caption = testing::control<QWidget>(*m_window, u"JSCAPTION1"_s);
        const QRect captionBar(caption->mapToGlobal(QPoint()), caption->size());
        QVERIFY(!opened->frameGeometry().intersects(captionBar));
        QVERIFY(opened->screen()->availableGeometry().contains(opened->frameGeometry().topLeft()));
    }

    // A run's marked picture is larger than the canvas: the canvas shows it whole, its far
    // corner included.
    void watermarkCanvasShowsALargePictureWhole() {
        testing::click(*m_window, u"Command6"_s);
        auto* window = m_window->findChild<gui::WatermarkWindow*>();
        QVERIFY(window != nullptr);
        const QSize windowSize = window->size();
        QImage picture(750, 500, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int y = 470; y < 500; ++y) {
            for (int x = 720; x < 750; ++x) {
                picture.setPixel(x, y, qRgb(0, 0, 255));
            }
        }
        window->showCanvas(picture);
        QCoreApplication::processEvents();
        const QImage shown = window->grab().toImage();
        bool cornerShown = false;
        for (int y = 0; y < shown.height() && !cornerShown; ++y) {
            for (int x = 0; x < shown.width() && !cornerShown; ++x) {
                cornerShown = shown.pixel(x, y) == qRgb(0, 0, 255);
            }
        }
        QVERIFY(cornerShown);
        QCOMPARE(window->size(), windowSize);
    }

    // Tab reaches the four links in reading order; Enter and Space follow them.
    void linksAnswerTheKeyboard() {
        activateWindow();
        testing::control<QWidget>(*m_window, u"Text10"_s)->setFocus();
        QStringList reached;
        for (int press = 0; press < 5; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(reached, (QStringList{u"Label13"_s, u"Label5"_s, u"Label11"_s, u"Label3"_s,
                                       u"Command5"_s}));
        QTest::keyClick(testing::control<QWidget>(*m_window, u"Label13"_s), Qt::Key_Return);
        QTest::keyClick(testing::control<QWidget>(*m_window, u"Label3"_s), Qt::Key_Space);
        QCOMPARE(answers().openedAddresses,
                 (QStringList{m_window->vendorParameters().slots.at(vendor::Slot::TutorialAddress),
                              testing::control<QLabel>(*m_window, u"Label3"_s)->text()}));
    }

    void enterInTheAddressBoxAddsTheAddress() {
        auto* address = testing::control<QLineEdit>(*m_window, u"Text2"_s);
        address->setText(m_sandbox->manifest().value(u"sampleItemAddress"_s).toString());
        QTest::keyClick(address, Qt::Key_Return);
        awaitCommand();
        QCOMPARE(m_window->urlList().count(), 1);
    }
};

QTEST_MAIN(TestWindowDetails)
#include "TestWindowDetails.moc"
