// The main window: start-up, and every control wired to its operation of the core.
#include "gui/MainWindow.h"

#include "app/DefaultCsvName.h"
#include "app/OptionChecks.h"
#include "app/Startup.h"
#include "copyrun/CopyRun.h"
#include "gui/CheckWhileTyping.h"
#include "gui/LinkLabel.h"
#include "gui/ListSelectionMirror.h"
#include "gui/SkinnedFrame.h"
#include "shop/OwnShopChoice.h"
#include "shop/OwnShopQuery.h"
#include "skin/StoredSkin.h"
#include "upgrade/UpgradeCheck.h"
#include "urls/CollectionRun.h"
#include "urls/EditUrlList.h"
#include "urls/ExportUrlFile.h"
#include "urls/ImportUrlFile.h"
#include "urls/UrlListMirror.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace gui {

namespace {

// What start-up must read before these can work: the address box and the add command take the
// vendor's start address and folder, the links the tutorial's address, the own-shop query the
// folder, the upgrade check the start page.
const QStringList startupControls{u"Text2"_s,   u"Command7"_s, u"Command2"_s, u"Command10"_s,
                                  u"Label10"_s, u"Label13"_s,  u"Label5"_s};

// One command runs at a time, on a copy of the list and of the options: what starts another,
// changes the list or an option a command reads waits for its end, whatever the command.
const QStringList commandControls{
    u"Command2"_s, u"Command3"_s,  u"Command4"_s,  u"Command5"_s,  u"Command6"_s,  u"Command7"_s,
    u"Command9"_s, u"Command10"_s, u"Command11"_s, u"Command12"_s, u"Command13"_s, u"Command14"_s,
    u"Check1"_s,   u"Check2"_s,    u"Check4"_s,    u"Check5"_s,    u"Check6"_s,    u"Check8"_s,
    u"Option2"_s,  u"Option3"_s,   u"Text2"_s,     u"Text13"_s,    u"Text14"_s,    u"Text15"_s,
    u"Label5"_s,   u"Label10"_s,   u"Label13"_s};

// The prompts the mode box puts into the address box.
QString ModePrompt(const QString& mode) {
    if (mode == QStringView(urls::ItemModeText)) {
        return u"输入商品网址，http://开头"_s;
    }
    if (mode == QStringView(urls::ShopModeText)) {
        return u"输入店铺首页网址"_s;
    }
    return u"输入店铺分类网址，http://开头"_s;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent), m_frontend(*this) {
    setWindowTitle(u"Quillory"_s);
    buildControls();
    for (QWidget* control : findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty()) {
            m_controls.insert(control->objectName(), control);
        }
    }
    MirrorSelection(m_list, List1);
    setTabOrder();
    connectCommands();
    connectChecks();
    resize(807, 582);
}

void MainWindow::runStartup() {
    app::SetControlsEnabled(m_frontend, startupControls, false);
    struct Result {
        vendor::VendorParameters vendor;
        app::StartupOutcome outcome;
    };
    auto result = std::make_shared<Result>(Result{m_vendor, {}});
    runCommand(
        [frame = m_frame, result](app::Frontend& frontend, urls::UrlList&) {
            const QString skinPath = skin::StoreMissingSkin();
            // The skin shows while the vendor's pages are still read.
            QMetaObject::invokeMethod(
                frame, [frame, skinPath] { frame->setSkinPath(skinPath); }, Qt::QueuedConnection);
            result->outcome = app::RunStartup(
                result->vendor, [&frontend](const vendor::VendorParameters& parameters) {
                    return upgrade::RunStartupCheck(parameters, frontend) ==
                           upgrade::CheckResult::HandedOver;
                });
        },
        [this, result] {
            m_vendor = result->vendor;
            app::SetControlsEnabled(m_frontend, startupControls, true);
            if (result->outcome.handedOver) {
                m_closeWhenIdle = true;
                return;
            }
            if (result->outcome.startPage.pairsFound) {
                Text2->setText(m_vendor.slots.at(vendor::Slot::StartAddress));
            }
            setWindowTitle(app::WindowCaption());
        });
}

void MainWindow::connectCommands() {
    connect(Combo1, &QComboBox::activated, this, &MainWindow::chooseMode);
    connect(Command7, &QPushButton::clicked, this, &MainWindow::addAddresses);
    connect(Command2, &QPushButton::clicked, this, &MainWindow::importUrls);
    connect(Command3, &QPushButton::clicked, this, &MainWindow::exportUrls);
    connect(Command9, &QPushButton::clicked, this, &MainWindow::deleteEntries);
    connect(Command11, &QPushButton::clicked, this, &MainWindow::clearList);
    connect(Command14, &QPushButton::clicked, this, &MainWindow::chooseCsvPath);
    connect(Command12, &QPushButton::clicked, this, &MainWindow::startCopyRun);
    connect(StopButton, &QPushButton::clicked, this, [this] {
        m_commands.requestStop();
        StopButton->setEnabled(false);
    });
    connect(Command10, &QPushButton::clicked, this, &MainWindow::queryOwnShop);
    connect(Command13, &QPushButton::clicked, this, &MainWindow::chooseCategories);
    connect(Label10, &LinkLabel::clicked, this, &MainWindow::openTutorial);
    connect(Label13, &LinkLabel::clicked, this, &MainWindow::openTutorial);
    connect(Label5, &LinkLabel::clicked, this, &MainWindow::checkUpgrade);
    connect(Label3, &LinkLabel::clicked, this,
            [this] { m_frontend.openInBrowser(Label3->text()); });
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this,
            [this] { m_settingsWindows.openReplacementWindow(); });
    connect(Command6, &QPushButton::clicked, this,
            [this] { m_settingsWindows.openWatermarkWindow(); });
    connect(Label11, &LinkLabel::clicked, this,
            [this] { m_settingsWindows.openWatermarkWindow(); });
}

// Each option box is checked on every change; a refused text stays, and the focus goes back to
// it so that the user corrects it.
void MainWindow::connectChecks() {
    const std::pair<QLineEdit*, QString (*)(const QString&)> checks[] = {
        {Text13, &app::PricePercentProblem},
        {Text14, &app::PriceDecimalsProblem},
        {Text15, &app::StockValueProblem},
        {Text1, &app::CsvPathProblem},
    };
    for (const auto& [box, problemOf] : checks) {
        CheckWhileTyping(box, problemOf);
    }
}

void MainWindow::runCommand(std::function<void(app::Frontend&, urls::UrlList&)> work,
                            std::function<void()> then) {
    // The controls that start commands are disabled while one runs; a click queued before that
    // starts nothing.
    if (isBusy()) {
        return;
    }
    m_frontend.setNote(QString());
    setCommandsBusy(true);
    m_commands.start(
        [&windowList = m_list, rows = m_list.rows(), work](app::Frontend& frontend) {
            urls::UrlList list;
            list.setRows(rows);
            const urls::UrlListMirror mirror(list, windowList);
            work(frontend, list);
        },
        [this, then] {
            setCommandsBusy(false);
            then();
            if (m_closeWhenIdle) {
                close();
            }
            Q_EMIT commandEnded();
        });
}

void MainWindow::setCommandsBusy(bool busy) {
    for (const QString& name : commandControls) {
        QWidget* control = m_controls.value(name);
        if (busy) {
            m_enabledAfterCommand.insert(name, control->isEnabled());
        }
        control->setEnabled(!busy && m_enabledAfterCommand.value(name));
    }
}

void MainWindow::setControlEnabled(const QString& name, bool enabled) {
    if (isBusy() && commandControls.contains(name)) {
        m_enabledAfterCommand.insert(name, enabled);
    } else if (QWidget* control = m_controls.value(name)) {
        control->setEnabled(enabled);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A command still holds the list and the window: it is asked to stop, and the window closes
    // as soon as it has.
    if (isBusy()) {
        m_closeWhenIdle = true;
        m_frontend.requestClose();
        m_commands.requestStop();
        event->ignore();
        return;
    }
    m_settingsWindows.closeAll();
    event->accept();
}

void MainWindow::chooseMode(int index) {
    Text2->setText(ModePrompt(Combo1->itemText(index)));
}

void MainWindow::proposeCsvPath(const QString& path) {
    if (!path.isEmpty()) {
        Text1->setText(path);
    }
}

void MainWindow::addAddresses() {
    auto outcome = std::make_shared<urls::CollectionOutcome>();
    runCommand(
        [outcome, mode = Combo1->currentText(), address = Text2->text(),
         serverFolder = m_vendor.serverFolder](app::Frontend& frontend, urls::UrlList& list) {
            urls::CollectionRun run(list, frontend);
            *outcome = run.run(mode, address, serverFolder);
        },
        [this, outcome] {
            if (outcome->refusal == urls::CollectionOutcome::Refusal::NotAnItemAddress) {
                Text2->setFocus();
            }
            proposeCsvPath(outcome->csvPath);
        });
}

void MainWindow::importUrls() {
    auto outcome = std::make_shared<urls::ImportOutcome>();
    // The titles go out a few at a time, as the copy run's pictures do.
    runCommand(
        [outcome, readAhead = ConnectionsBox->value() > 1](app::Frontend& frontend,
                                                           urls::UrlList& list) {
            *outcome = urls::ImportUrlFile(list, frontend, readAhead);
        },
        [this, outcome] { proposeCsvPath(outcome->csvPath); });
}

void MainWindow::exportUrls() {
    static_cast<void>(urls::ExportUrlFile(m_list, m_frontend));
}

void MainWindow::deleteEntries() {
    urls::DeleteSelectedEntries(m_list, m_frontend);
}

void MainWindow::clearList() {
    urls::ClearUrlList(m_list, m_frontend);
}

void MainWindow::chooseCsvPath() {
    proposeCsvPath(app::CsvPathOfChosenName(m_frontend.chooseFile(
        {app::FileRequest::Kind::Save, QString(), u"CSV文件(*.csv)"_s, Text1->text()})));
}

app::RunOptions MainWindow::runOptions() const {
    app::RunOptions options;
    options.adjustPrice = Check1->isChecked();
    options.pricePercent = Text13->text();
    options.priceDecimals = Text14->text();
    options.unifyStock = Check2->isChecked();
    options.stockValue = Text15->text();
    options.removeJdLinks = Check8->isChecked();
    options.skipDescriptionPictures = Check6->isChecked();
    options.useWatermark = Check4->isChecked();
    options.useReplacements = Check5->isChecked();
    options.outputFormat =
        Option2->isChecked() ? app::OutputFormat::Paipai : app::OutputFormat::TaobaoAssistant;
    options.csvPath = Text1->text();
    options.ownShopAddress = Text8->text();
    options.postageTemplateId = Text9->text();
    options.shopLocation = Text12->text();
    options.shopCategoryNames = Text10->text();
    options.shopCategoryIds = Text11->text();
    return options;
}

MainWindow::EarlierRunChoice MainWindow::decideOnEarlierRun() {
    const QString uploadFile = copyrun::RunFoldersFor(Text1->text()).csvPath;
    if (!app::CsvPathProblem(Text1->text()).isEmpty() || !QFileInfo::exists(uploadFile)) {
        return EarlierRunChoice::StartAfresh;
    }
    if (m_frontend.askOkCancel(u"%1已经存在。\n按“确定”接着上次的复制继续，已复制和已列入失败清单的"
                               u"商品不再下载；按“取消”可选择重新制作。"_s.arg(uploadFile))) {
        return EarlierRunChoice::Resume;
    }
    return m_frontend.askOkCancel(
               u"重新制作将覆盖%1和它的图片文件夹里的清单，继续吗？"_s.arg(uploadFile))
               ? EarlierRunChoice::StartAfresh
               : EarlierRunChoice::DoNotStart;
}

void MainWindow::startCopyRun() {
    const EarlierRunChoice choice = decideOnEarlierRun();
    if (choice == EarlierRunChoice::DoNotStart) {
        return;
    }
    copyrun::CopyRunSettings settings;
    settings.resume = choice == EarlierRunChoice::Resume;
    settings.options = runOptions();
    settings.vendor = m_vendor;
    m_settingsWindows.fillRunSettings(settings);
    settings.connections = ConnectionsBox->value();
    StopButton->setEnabled(true);
    ConnectionsBox->setEnabled(false);
    auto summary = std::make_shared<copyrun::CopyRunSummary>();
    runCommand(
        [summary, settings](app::Frontend& frontend, urls::UrlList& list) {
            *summary = copyrun::CopyRun(list, settings, frontend);
        },
        [this, summary] {
            ConnectionsBox->setEnabled(true);
            StopButton->setEnabled(false);
            m_settingsWindows.showRunEnd(*summary);
            if (summary->notStarted == copyrun::NotStarted::CsvPath) {
                Text1->setFocus();
            }
        });
}

void MainWindow::queryOwnShop() {
    auto outcome = std::make_shared<shop::OwnShopOutcome>();
    runCommand(
        [outcome, address = Text8->text(),
         serverFolder = m_vendor.serverFolder](app::Frontend& frontend, urls::UrlList&) {
            *outcome = shop::QueryOwnShop(address, serverFolder, frontend);
        },
        [this, outcome] {
            if (!outcome->ran) {
                Text8->setFocus();
                return;
            }
            m_shopCategories = outcome->categories;
            List2->clear();
            for (const shop::OwnShopCategory& category : m_shopCategories) {
                List2->addItem(category.line);
            }
            if (!outcome->shopLocation.isEmpty()) {
                Text12->setText(outcome->shopLocation);
            }
        });
}

void MainWindow::chooseCategories() {
    QList<int> rows;
    for (const QModelIndex& index : List2->selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    const shop::CategoryChoice choice = shop::ChooseCategories(m_shopCategories, rows);
    Text10->setText(choice.shopCategoryNames);
    Text11->setText(choice.shopCategoryIds);
}

void MainWindow::openTutorial() {
    m_frontend.openInBrowser(m_vendor.slots.at(vendor::Slot::TutorialAddress));
}

void MainWindow::checkUpgrade() {
    auto result = std::make_shared<upgrade::CheckResult>();
    runCommand(
        [result, vendor = m_vendor](app::Frontend& frontend, urls::UrlList&) {
            *result = upgrade::RunManualCheck(vendor, frontend);
        },
        [this, result] {
            // The updater replaces this program's executable once it has ended.
            m_closeWhenIdle = m_closeWhenIdle || *result == upgrade::CheckResult::HandedOver;
        });
}

} // namespace gui
