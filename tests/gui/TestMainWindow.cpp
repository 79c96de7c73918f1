// The main window driven as a user drives it, through its named controls, against the sandbox
// market; its dialogs are answered from queues.
#include "AwaitCommand.h"
#include "ItemPagePattern.h"
#include "LastKeystroke.h"
#include "app/DefaultCsvName.h"
#include "copyrun/CopyRun.h"
#include "copyrun/RunFolders.h"
#include "gui/Dialogs.h"
#include "gui/JsBorder.h"
#include "gui/JsCaption.h"
#include "gui/MainWindow.h"
#include "gui/ReplacementWindow.h"
#include "release/ExecutableNames.h"
#include "release/UpgradeFiles.h"
#include "skin/SkinFile.h"
#include "support/Files.h"
#include "support/FixedClock.h"
#include "support/HoldingProxy.h"
#include "support/SandboxServer.h"
#include "support/UploadFileText.h"
#include "support/WindowDriver.h"
#include "urls/UrlFile.h"
#include "web/Network.h"
#include "web/Paths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The controls a copy run must keep out of the user's reach while it runs, and give back at its
// end.
const QStringList runBusyControls{
    u"Command2"_s, u"Command3"_s,  u"Command4"_s,  u"Command5"_s,  u"Command6"_s,  u"Command7"_s,
    u"Command9"_s, u"Command10"_s, u"Command11"_s, u"Command12"_s, u"Command14"_s, u"Check1"_s,
    u"Check2"_s,   u"Check4"_s,    u"Check5"_s,    u"Check6"_s,    u"Check8"_s,    u"Option2"_s,
    u"Option3"_s,  u"Text13"_s,    u"Text14"_s,    u"Text15"_s};

// The sandbox shop used by the imports is found by this note; collectingAShop expects 24 products
// from it.
const QString plainShop = u"exactly one list page"_s;

} // namespace

// The sandbox and both folders live for the whole test case. The window and the answer queues are
// made anew before each test, and the window is destroyed after it.
class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // This is the program folder handed to web::SetProgramFolder, where startup stores the
    // vendor's files.
    QTemporaryDir m_home;
    // Holds the import, export and upload files that the tests make.
    QTemporaryDir m_work;
    // Held by pointer so that lostNetworkStopsAndGoingOnCopiesEverything can destroy it mid-run
    // and start a new one.
    std::unique_ptr<testing::SandboxServer> m_sandbox;
    std::unique_ptr<gui::MainWindow> m_window;

    // The dialogs take their answers from this shared object instead of the user, and record what
    // they showed.
    gui::QueuedAnswers& answers() { return gui::TestAnswers(); }

    void openWindow() {
        m_window = std::make_unique<gui::MainWindow>();
        m_window->show();
        // Clicks and paint checks need the window on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    bool isEnabled(const QString& name) {
        return testing::control<QWidget>(*m_window, name)->isEnabled();
    }

    // Fails the test when the command has not ended within AwaitCommand's minute.
    void awaitCommand() { QVERIFY(AwaitCommand(*m_window)); }

    // Clicks the main window's control and waits for the command it started, if any.
    void clickAndAwait(const QString& name) {
        testing::click(*m_window, name);
        awaitCommand();
    }

    // Imports count products of the plain shop through "导入网址".
    QStringList importProducts(int count) {
        // Takes the first count items of the plain shop, writes one url file line per id to
        // import.txt, and imports that file with Command2. It returns the ids in list order.
        const QString shopId = m_sandbox->shopWithNote(plainShop)[u"shopId"_s].toString();
        QStringList ids;
        for (const QJsonObject& item : m_sandbox->shopItems(shopId).mid(0, count)) {
            ids.append(item.value(u"id"_s).toString());
        }
        QStringList lines;
        for (const QString& id : ids) {
            lines.append(urls::UrlFileLine(id));
        }
        const QString file = m_work.filePath(u"import.txt"_s);
        // A file that could not be written gives no ids, so the caller's following counts fail.
        if (!urls::WriteUrlFile(file, lines)) {
            return {};
        }
        // The open-file dialog takes this name from the queue when Command2 shows it, so the name
        // must be queued before the click.
        answers().fileNames.enqueue(file);
        clickAndAwait(u"Command2"_s);
        return ids;
    }

    // Starts the copy run and records which controls the user could reach as it starts; alsoThen
    // runs then, while the run's first product is in hand or yet to come. Returns once the run
    // has ended.
    QStringList enabledDuringRun(const std::function<void()>& alsoThen = {}) {
        // The controls are read right after the click, when the run has started and not yet ended.
        testing::click(*m_window, u"Command12"_s);
        QStringList reachable;
        for (const QString& name : runBusyControls) {
            if (isEnabled(name)) {
                reachable.append(name);
            }
        }
        if (alsoThen) {
            alsoThen();
        }
        // alsoThen runs before this wait, so it acts on the running command.
        awaitCommand();
        return reachable;
    }

    // Runs then once the run has selected its first product, with the others still to come.
    void onFirstSelection(const std::function<void()>& then) {
        // SingleShotConnection makes then run only for the first change in the list. Using the
        // window as context drops the connection if the window goes.
        connect(&m_window->urlList(), &QAbstractItemModel::dataChanged, m_window.get(), then,
                Qt::SingleShotConnection);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        QVERIFY(m_work.isValid());
        // This is set before any window exists, so startup writes into m_home rather than beside
        // the executable.
        web::SetProgramFolder(m_home.path());
        web::SetWaitLimits({1s, 2s});
        m_sandbox = std::make_unique<testing::SandboxServer>();
        // Every test needs the sandbox; if it did not start, the whole case stops here.
        QVERIFY(m_sandbox->started());
    }

    void init() {
        // Each test gets fresh queues, and answering is turned on before the window can ask
        // anything.
        answers() = {};
        answers().answering = true;
        openWindow();
        // Startup is awaited so that each test begins with the vendor's parameters in place.
        m_window->runStartup();
        awaitCommand();
    }

    void cleanup() { m_window.reset(); }

    void cleanupTestCase() { web::SetProgramFolder(QString()); }

    void startupReadsTheVendorsParameters() {
        QCOMPARE(m_window->windowTitle(), u"Quilloryv2.2"_s);
        QCOMPARE(testing::control<QLineEdit>(*m_window, u"Text2"_s)->text(),
                 m_sandbox->manifest().value(u"sampleItemAddress"_s).toString());
        // Each file the vendor sends is stored in the program folder and must not be empty.
        for (const QString& file : {u"skin.jss"_s, u"sy_pic1.jpg"_s, u"sy_pic2.jpg"_s}) {
            QVERIFY2(QFileInfo(web::ProgramFile(file)).size() > 0, qPrintable(file));
        }
        // The window wears the vendor's skin, stored as it was sent.
        QVERIFY(m_window->windowFlags().testFlag(Qt::FramelessWindowHint));
        auto* caption = testing::control<gui::JsCaption>(*m_window, u"JSCAPTION1"_s);
        QCOMPARE(caption->path(), web::ProgramFile(u"skin.jss"_s));
        // The stored skin must still yield its TOPLEFT picture.
        QVERIFY(!skin::ReadSkinFile(caption->path()).picture(u"TOPLEFT"_s).isNull());
        for (const QString& border : {u"JSBORDER1"_s, u"JSBORDER2"_s, u"JSBORDER3"_s}) {
            QCOMPARE(testing::control<gui::JsBorder>(*m_window, border)->path(), caption->path());
        }
        // With an empty list and no own shop read, collecting (Command7) is the only one of these
        // four that is reachable.
        QVERIFY(isEnabled(u"Command7"_s));
        QVERIFY(!isEnabled(u"Command12"_s));
        QVERIFY(!isEnabled(u"Command13"_s));
        QVERIFY(!isEnabled(u"Command14"_s));
    }

    // Beside the executable, whatever --home says: the backup of the last upgrade and what a
    // killed one left unfinished.
    void startupRemovesTheUpgradesLeftovers() {
        // These paths are beside the executable, not in m_home, and none of them may exist after
        // runStartup.
        const QDir folder(release::ExecutableFolder());
        QStringList leftovers;
        for (const char16_t* name :
             {release::BackupFileName, release::ProgramFileName, release::UpdaterFileName}) {
            // The unfinished form of each of the three names is used here; the backup itself is
            // added below.
            leftovers << folder.filePath(release::UnfinishedPath(QString::fromUtf16(name)));
        }
        leftovers << folder.filePath(QString::fromUtf16(release::BackupFileName));
        for (const QString& leftover : leftovers) {
            QVERIFY(testing::WriteBytes(leftover, "left over"));
        }
        m_window->runStartup();
        awaitCommand();
        for (const QString& leftover : leftovers) {
            QVERIFY2(!QFile::exists(leftover), qPrintable(leftover));
        }
    }

    // A vendor that never answers costs waits, during which the window goes on painting and keeps
    // the commands that need its parameters out of reach; then the defaults stand.
    void startupWithoutVendorKeepsPaintingAndDefaults() {
        // This server accepts connections and never answers, so every request from startup waits
        // out its limit.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        web::UseProxy(QUrl(u"http://127.0.0.1:%1"_s.arg(silent.serverPort())));
        web::SetWaitLimits({100ms, 100ms});
        // Emptying the program folder removes the vendor files that earlier tests stored, so the
        // defaults have to stand.
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
        m_window.reset();
        openWindow();
        // Read before startup, to show that startup leaves it unchanged.
        const QString sample = testing::control<QLineEdit>(*m_window, u"Text2"_s)->text();

        bool ticked = false;
        bool addWasEnabled = true;
        // The timer can only fire during startup if the window keeps handling events. It records
        // whether collecting was out of reach at that moment.
        QTimer::singleShot(10ms, m_window.get(), [&] {
            ticked = true;
            addWasEnabled = isEnabled(u"Command7"_s);
        });
        m_window->runStartup();
        awaitCommand();
        // Proxy and limits are put back before the checks, so a failing check does not leave later
        // tests talking to the silent server.
        web::UseProxy(QUrl(m_sandbox->proxyAddress()));
        web::SetWaitLimits({1s, 2s});

        QVERIFY(ticked);
        QVERIFY(!addWasEnabled);
        QVERIFY(isEnabled(u"Command7"_s));
        QCOMPARE(testing::control<QLineEdit>(*m_window, u"Text2"_s)->text(), sample);
        QCOMPARE(m_window->windowTitle(), u"Quilloryv2.2"_s);
        // No skin is stored when the vendor did not answer.
        QVERIFY(!QFile::exists(web::ProgramFile(u"skin.jss"_s)));
    }

    void optionChecksWhileTyping_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Each row names a box, the text left after the last keystroke, and the message that
        // keystroke must bring, empty when none.
        QTest::newRow("percent letters") << u"Text13"_s << u"abc"_s << u"请输入1至100之间的数字"_s;
        QTest::newRow("percent 0") << u"Text13"_s << u"0"_s << u"请输入1至1000000之间的数字"_s;
        QTest::newRow("percent too large")
            << u"Text13"_s << u"1000001"_s << u"请输入1至1000000之间的数字"_s;
        QTest::newRow("percent 0.6") << u"Text13"_s << u"0.6"_s << QString();
        QTest::newRow("decimals 6") << u"Text14"_s << u"6"_s << u"请输入1至5之间的数字"_s;
        QTest::newRow("decimals 0") << u"Text14"_s << u"0"_s << u"请输入1至5之间的数字"_s;
        QTest::newRow("decimals 3") << u"Text14"_s << u"3"_s << QString();
        QTest::newRow("stock letters") << u"Text15"_s << u"x"_s << u"请输入数字"_s;
        QTest::newRow("csv capitals") << u"Text1"_s << u"a.CSV"_s << u"文件名要‘.csv’为扩展名"_s;
        QTest::newRow("csv") << u"Text1"_s << u"a.csv"_s << QString();
    }

    // The keystroke that leaves the text refused brings the message; the text stays as typed.
    void optionChecksWhileTyping() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        VerifyCheckWhileTyping(m_window.get(), testing::control<QLineEdit>(*m_window, box), typed,
                               message);
    }

    void modeBoxPutsItsPrompt_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("category") << int(Qt::Key_Up) << u"输入店铺分类网址，http://开头"_s;
        QTest::newRow("shop") << int(Qt::Key_Down) << u"输入店铺首页网址"_s;
    }

    void modeBoxPutsItsPrompt() {
        QFETCH(int, key);
        QFETCH(QString, prompt);
        // Up and Down move Combo1 to another mode, which puts that mode's prompt into Text2.
        QTest::keyClick(testing::control<QComboBox>(*m_window, u"Combo1"_s), Qt::Key(key));
        QCOMPARE(testing::control<QLineEdit>(*m_window, u"Text2"_s)->text(), prompt);
    }

    void aClickEmptiesTheAddressBoxes() {
        for (const QString& name : {u"Text2"_s, u"Text8"_s}) {
            auto* box = testing::control<QLineEdit>(*m_window, name);
            // Each address box is filled and then clicked; the click alone must empty it.
            box->setText(u"http://typed.example/"_s);
            testing::click(*m_window, name);
            QVERIFY2(box->text().isEmpty(), qPrintable(name));
        }
    }

    void csvPathDialogTakesOnlyCsvNames() {
        auto* path = testing::control<QLineEdit>(*m_window, u"Text1"_s);
        path->setText(u"kept.csv"_s);
        // Command14 is off until a list exists, so it is switched on here by hand.
        testing::control<QPushButton>(*m_window, u"Command14"_s)->setEnabled(true);
        // Both names are queued at once and each click takes one. The name with a capital
        // extension is refused and the path is kept; the second name is taken.
        answers().fileNames.append({u"/out/shop.CSV"_s, u"/out/shop.csv"_s});
        testing::click(*m_window, u"Command14"_s);
        QCOMPARE(path->text(), u"kept.csv"_s);
        QCOMPARE(answers().fileRequests.constLast().filter, u"CSV文件(*.csv)"_s);
        testing::click(*m_window, u"Command14"_s);
        QCOMPARE(path->text(), u"/out/shop.csv"_s);
    }

    void importExportDeleteAndClear() {
        const QDateTime moment(QDate(2014, 3, 5), QTime(9, 7));
        // The clock fixes the moment, so the default upload name can be computed and compared.
        const testing::FixedClock clock(moment);
        const QStringList ids = importProducts(3);
        QCOMPARE(m_window->urlList().count(), 3);
        QCOMPARE(testing::control<QLabel>(*m_window, u"Label8"_s)->text(), u"宝贝数:3"_s);
        QCOMPARE(testing::control<QLineEdit>(*m_window, u"Text1"_s)->text(),
                 app::DefaultCsvName(m_home.path(), moment));
        QVERIFY(isEnabled(u"Command12"_s));
        QVERIFY(isEnabled(u"Command14"_s));

        // The user picks the first and the third entry with the control key.
        auto* view = testing::control<QListView>(*m_window, u"List1"_s);
        // Control-clicks on rows 0 and 2 select both rows without clearing each other, so Command9
        // deletes those two and leaves the middle id.
        for (const int row : {0, 2}) {
            const QRect rect = view->visualRect(m_window->urlList().index(row));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
        }
        QCOMPARE(m_window->urlList().selectedRows(), (QList<int>{0, 2}));
        testing::click(*m_window, u"Command9"_s);
        QCOMPARE(m_window->urlList().count(), 1);
        QVERIFY(m_window->urlList().entry(0).contains(ids.at(1)));
        QCOMPARE(testing::control<QLabel>(*m_window, u"Label8"_s)->text(), u"宝贝数:1"_s);

        const QString exported = m_work.filePath(u"exported.txt"_s);
        answers().fileNames.enqueue(exported);
        testing::click(*m_window, u"Command3"_s);
        QCOMPARE(answers().messages.constLast(), u"导出1条网址完成"_s);
        // The export writes one url line per entry, ended by CR LF, as Latin-1 bytes.
        QCOMPARE(testing::ReadBytes(exported),
                 (urls::UrlFileLine(ids.at(1)) + u"\r\n"_s).toLatin1());

        testing::click(*m_window, u"Command11"_s);
        QCOMPARE(m_window->urlList().count(), 0);
        QCOMPARE(testing::control<QLabel>(*m_window, u"Label8"_s)->text(), u"宝贝数:0"_s);
    }

    void collectingAShop() {
        testing::chooseEntry(*m_window, u"Combo1"_s, u"整个店铺"_s);
        // The click empties the prompt from Text2 before the shop's address is typed.
        testing::click(*m_window, u"Text2"_s);
        testing::typeText(*m_window, u"Text2"_s,
                          m_sandbox->shopWithNote(plainShop)[u"home"_s].toString());
        clickAndAwait(u"Command7"_s);
        QCOMPARE(m_window->urlList().count(), 24);
        QCOMPARE(testing::control<QLabel>(*m_window, u"Label6"_s)->text(),
                 u"网址采集完成，成功采集24条记录，重复记录0条"_s);
        QVERIFY(testing::control<QLineEdit>(*m_window, u"Text1"_s)->text().endsWith(u".csv"_s));
        QVERIFY(isEnabled(u"Command12"_s));
    }

    // The watermark window, open beside the run, has buttons of the same names as the main
    // window's; the run leaves them alone.
    void aCopyRunKeepsTheCommandsOutOfReachWhileItRuns() {
        // Command6 opens the watermark window, which is found among the top-level widgets by its
        // title.
        testing::click(*m_window, u"Command6"_s);
        QWidget* watermarkWindow = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowTitle() == u"图片水印设置"_s) {
                watermarkWindow = window;
            }
        }
        QVERIFY(watermarkWindow != nullptr);
        importProducts(2);
        const QString csv = m_work.filePath(u"run.csv"_s);
        // Without a file already there, the run asks no question about an earlier run.
        QFile::remove(csv);
        testing::control<QLineEdit>(*m_window, u"Text1"_s)->setText(csv);
        bool barShown = false;
        int barTotal = 0;
        bool watermarkTestUsable = false;
        // Records the progress bar while the first product is selected: it must be shown, with its
        // maximum equal to the two products.
        onFirstSelection([&] {
            barShown = testing::control<QProgressBar>(*m_window, u"ProgressBar"_s)->isVisible();
            barTotal = testing::control<QProgressBar>(*m_window, u"ProgressBar"_s)->maximum();
        });
        // No listed control may be reachable as the run starts. Meanwhile the watermark window's
        // Command2, which has the same name as a main-window control, stays usable.
        QCOMPARE(enabledDuringRun([&] {
                     watermarkTestUsable =
                         testing::control(*watermarkWindow, u"Command2"_s)->isEnabled();
                 }),
                 QStringList());
        QVERIFY(watermarkTestUsable);
        QVERIFY(barShown);
        QCOMPARE(barTotal, 2);
        QVERIFY(!testing::control<QProgressBar>(*m_window, u"ProgressBar"_s)->isVisible());

        // After the run, each of those controls is given back. Command13 stays off, since no own
        // shop was read.
        for (const QString& name : runBusyControls) {
            QVERIFY2(isEnabled(name), qPrintable(name));
        }
        QVERIFY(!isEnabled(u"Command13"_s));
        QCOMPARE(testing::control<QLabel>(*m_window, u"Label6"_s)->text(),
                 u"下载完成,共下载2个，成功下载2个，下载失败0个"_s);
        QCOMPARE(answers().messages.constLast(), u"下载完成。"_s);
        // The run leaves both of its products selected, in the model and in the view.
        QCOMPARE(m_window->urlList().selectedRows(), (QList<int>{0, 1}));
        QCOMPARE(testing::control<QListView>(*m_window, u"List1"_s)
                     ->selectionModel()
                     ->selectedRows()
                     .size(),
                 2);
        // Three header lines plus one line per product.
        QCOMPARE(UploadText(csv).count(u'\n'), 3 + 2);
    }

    void aRefusedUploadNameSendsTheUserToIt() {
        importProducts(1);
        // The capital extension is refused when the run starts, not only while typing.
        testing::control<QLineEdit>(*m_window, u"Text1"_s)->setText(u"shop.CSV"_s);
        clickAndAwait(u"Command12"_s);
        QCOMPARE(answers().messages.constLast(), u"文件名要‘.csv’为扩展名"_s);
        // The user is sent to the name box, and the run can still be started again.
        QCOMPARE(m_window->focusWidget(), testing::control<QLineEdit>(*m_window, u"Text1"_s));
        QVERIFY(isEnabled(u"Command12"_s));
    }

    // An empty list is refused before anything is asked about an earlier run's upload file.
    void anEmptyListIsRefusedBeforeTheEarlierRunQuestion() {
        importProducts(1);
        // Command11 empties the list after an import, while an earlier upload file exists under
        // the chosen name.
        testing::click(*m_window, u"Command11"_s);
        const QString csv = m_work.filePath(u"earlier.csv"_s);
        QVERIFY(testing::WriteBytes(csv, "an earlier run"));
        testing::control<QLineEdit>(*m_window, u"Text1"_s)->setText(csv);
        clickAndAwait(u"Command12"_s);
        // The only dialog is the empty-list message; no question about the earlier file was asked.
        QCOMPARE(answers().messages, QStringList{copyrun::EmptyListMessage.toString()});
        QCOMPARE(answers().questions, QStringList());
    }

    // The user stops a run after its first product, then goes on with it.
    void stopAndGoOn() {
        const QStringList ids = importProducts(3);
        const QString csv = m_work.filePath(u"stopped.csv"_s);
        QFile::remove(csv);
        testing::control<QLineEdit>(*m_window, u"Text1"_s)->setText(csv);
        // The holding proxy keeps the first product's item page request waiting until it is
        // released.
        testing::HoldingProxy door(m_sandbox->proxyAddress());
        door.hold(ItemPagePattern(ids.first()));
        const QStringList reachable = enabledDuringRun([&] {
            // Stop is clicked only once the first product's request is held, so exactly that
            // product is in hand. Releasing the request then lets it finish.
            QVERIFY(door.awaitHeld());
            testing::click(*m_window, u"StopButton"_s);
            door.release();
        });
        QCOMPARE(reachable, QStringList());
        QVERIFY(!isEnabled(u"StopButton"_s));
        // Only the first product was written before the stop took hold.
        QCOMPARE(UploadText(csv).count(u'\n'), 3 + 1);

        // The queued "yes" answers the question whether to go on with the earlier run's file.
        answers().answers.enqueue(true);
        clickAndAwait(u"Command12"_s);
        QCOMPARE(answers().questions.size(), 1);
        // The question names the upload file with native separators.
        QVERIFY(answers().questions.constFirst().contains(QDir::toNativeSeparators(csv)));
        // Going on adds the two remaining products after the one already written, for three in
        // all.
        QCOMPARE(UploadText(csv).count(u'\n'), 3 + 3);
        QCOMPARE(testing::control<QLabel>(*m_window, u"Label6"_s)->text(),
                 u"下载完成,共下载3个，成功下载3个，下载失败0个"_s);
    }

    // Closing the window while a run goes stops the run after the product in hand, and the
    // window closes once it has.
    void closingDuringARunStopsItFirst() {
        const QStringList ids = importProducts(3);
        const QString csv = m_work.filePath(u"closed.csv"_s);
        QFile::remove(csv);
        testing::control<QLineEdit>(*m_window, u"Text1"_s)->setText(csv);
        testing::HoldingProxy door(m_sandbox->proxyAddress());
        door.hold(ItemPagePattern(ids.first()));
        enabledDuringRun([&] {
            QVERIFY(door.awaitHeld());
            // Closing while the first product is held leaves the window shown until the run has
            // stopped.
            m_window->close();
            QVERIFY(m_window->isVisible());
            door.release();
        });
        // After release, the run ends with the product in hand, and the window is then hidden.
        QVERIFY(!m_window->isVisible());
        QCOMPARE(UploadText(csv).count(u'\n'), 3 + 1);
    }

    // While a run goes, the commands that would start beside it are out of reach, and a box that
    // the window shows for something else does not hold the run up: the run sends its requests,
    // ends and says so while the box still stands.
    void aCopyRunGoesOnWhileTheWindowShowsABox() {
        // Command4 opens the replacement window, a child of the main window.
        testing::click(*m_window, u"Command4"_s);
        auto* replacementWindow = m_window->findChild<gui::ReplacementWindow*>();
        QVERIFY(replacementWindow != nullptr);
        importProducts(6);
        const QString csv = m_work.filePath(u"beside.csv"_s);
        QFile::remove(csv);
        testing::control<QLineEdit>(*m_window, u"Text1"_s)->setText(csv);
        // The request count before the run, used to show that the run sent requests while the box
        // stood.
        const qsizetype beforeRun = m_sandbox->requests().size();

        bool runEndedMeanwhile = false;
        qsizetype whenTheBoxWent = 0;
        // This hook is called while a dialog is shown. At the first box, it waits for the run to
        // end and records the request count at that moment.
        answers().whileShown = [&] {
            if (answers().messages.size() == 1) {
                runEndedMeanwhile = QTest::qWaitFor([&] { return !m_window->isBusy(); }, 60000);
                whenTheBoxWent = m_sandbox->requests().size();
            }
        };
        testing::click(*m_window, u"Command12"_s);
        QStringList reachable;
        // Clicking these during the run must do nothing, and each must read as disabled.
        for (const QString& name : {u"Label5"_s, u"Command2"_s, u"Command7"_s, u"Command10"_s}) {
            testing::click(*m_window, name);
            if (isEnabled(name)) {
                reachable.append(name);
            }
        }
        // The replacement window's Command1 brings up the first box, during which the hook above
        // waits for the run.
        testing::click(*replacementWindow, u"Command1"_s);
        awaitCommand();
        answers().whileShown = nullptr;

        QCOMPARE(reachable, QStringList());
        QVERIFY(runEndedMeanwhile);
        QVERIFY(whenTheBoxWent > beforeRun);
        // No request came after the box went, so every request was sent while it stood.
        QCOMPARE(m_sandbox->requests().size(), whenTheBoxWent);
        // The save box's message is recorded first and the run's end message second.
        QCOMPARE(answers().messages, (QStringList{u"保存完成！"_s, u"下载完成。"_s}));
        QCOMPARE(UploadText(csv).count(u'\n'), 3 + 6);
    }

    // The own shop's location and chosen categories go into the upload file.
    void ownShopValuesReachTheUploadFile() {
        // The first own shop in the sandbox manifest gives the expected home address, location and
        // categories.
        const QJsonObject shop =
            m_sandbox->manifest().value(u"ownShops"_s).toArray().at(0).toObject();
        testing::click(*m_window, u"Text8"_s);
        testing::typeText(*m_window, u"Text8"_s, shop.value(u"home"_s).toString());
        // Command10 reads the own shop, putting its categories into List2 and its state/city into
        // Text12.
        clickAndAwait(u"Command10"_s);

        const QJsonArray categories = shop.value(u"categories"_s).toArray();
        auto* list = testing::control<QListWidget>(*m_window, u"List2"_s);
        QCOMPARE(list->count(), categories.size());
        QCOMPARE(testing::control<QLineEdit>(*m_window, u"Text12"_s)->text(),
                 shop.value(u"locationState"_s).toString() + u'/' +
                     shop.value(u"locationCity"_s).toString());
        QVERIFY(isEnabled(u"Command13"_s));
        // Rows 0 and 2 are chosen. Command13 then writes their ids as ",id,id," into Text11, and
        // their lines, each followed by a comma, into Text10.
        list->item(0)->setSelected(true);
        list->item(2)->setSelected(true);
        testing::click(*m_window, u"Command13"_s);
        const QString ids = u",%1,%2,"_s.arg(categories.at(0)[u"id"_s].toString(),
                                             categories.at(2)[u"id"_s].toString());
        QCOMPARE(testing::control<QLineEdit>(*m_window, u"Text11"_s)->text(), ids);
        QCOMPARE(testing::control<QLineEdit>(*m_window, u"Text10"_s)->text(),
                 categories.at(0)[u"line"_s].toString() + u',' +
                     categories.at(2)[u"line"_s].toString() + u',');

        importProducts(1);
        const QString csv = m_work.filePath(u"own.csv"_s);
        QFile::remove(csv);
        testing::control<QLineEdit>(*m_window, u"Text1"_s)->setText(csv);
        clickAndAwait(u"Command12"_s);
        const QString upload = UploadText(csv);
        // The chosen ids and the shop's city reach the upload file.
        QVERIFY(upload.contains(ids));
        QVERIFY(upload.contains(shop.value(u"locationCity"_s).toString()));
        QVERIFY(!isEnabled(u"Command13"_s));
    }

    void theLinksOpenTheirPages() {
        // Both links open the tutorial address, which the answers object records instead of
        // opening a browser.
        testing::click(*m_window, u"Label10"_s);
        testing::click(*m_window, u"Label13"_s);
        const QString tutorial =
            m_window->vendorParameters().slots.at(vendor::Slot::TutorialAddress);
        QVERIFY(tutorial.startsWith(u"http://"_s));
        QCOMPARE(answers().openedAddresses, (QStringList{tutorial, tutorial}));
    }

    void exitClosesTheWindow() {
        testing::click(*m_window, u"Command5"_s);
        QVERIFY(!m_window->isVisible());
    }

    // The market goes away as the run starts: the run stops for later with every product in the
    // remaining list, and going on once it is back copies them all and removes the list.
    void lostNetworkStopsAndGoingOnCopiesEverything() {
        // Two more products than the count of unanswered pages that stops a run, so the run stops
        // with products still left.
        const QStringList ids = importProducts(copyrun::UnansweredProductsToStop + 2);
        const QString csv = m_work.filePath(u"lost.csv"_s);
        // RunFoldersFor gives the paths where the run keeps its remaining and failure lists for
        // this upload file.
        const copyrun::RunFolders folders = copyrun::RunFoldersFor(csv);
        testing::control<QLineEdit>(*m_window, u"Text1"_s)->setText(csv);
        enabledDuringRun([this] {
            const QString address = m_sandbox->proxyAddress();
            // Destroying the sandbox right after the start closes its port. The proxy is pointed
            // at that same address, so every request fails.
            m_sandbox.reset();
            web::UseProxy(QUrl(address)); // now a closed port
        });
        // A new sandbox brings the market back before the run goes on.
        m_sandbox = std::make_unique<testing::SandboxServer>();
        QVERIFY(m_sandbox->started());
        QVERIFY2(answers().messages.constLast().startsWith(
                     u"连续%1个商品的页面没有回应，网络或京东无法连接，下载已停止。"_s.arg(
                         copyrun::UnansweredProductsToStop)),
                 qPrintable(answers().messages.constLast()));
        // The products not copied are in the remaining list. The failure list is empty or absent,
        // since QFileInfo gives 0 for both.
        QVERIFY(QFileInfo(folders.remainingList).size() > 0);
        QCOMPARE(QFileInfo(folders.failureList).size(), 0);

        answers().answers.enqueue(true);
        clickAndAwait(u"Command12"_s);
        QCOMPARE(answers().messages.constLast(), u"下载完成。"_s);
        // Going on copies every product (the header plus one line each), and the remaining list is
        // then removed.
        QCOMPARE(UploadText(csv).count(u'\n'), 3 + ids.size());
        QVERIFY(!QFileInfo::exists(folders.remainingList));
    }
};

// QTEST_MAIN makes a QApplication, which the widgets need, whereas the other tests run without a
// GUI.
QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
