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
    setObjectName(u"DozoVAV_izo"_s);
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
    runBusy([this] {
        m_frame->setSkinPath(skin::StoreMissingSkin());
        const app::StartupOutcome outcome =
            app::RunStartup(m_vendor, [this](const vendor::VendorParameters& parameters) {
                return upgrade::RunStartupCheck(parameters, m_frontend) ==
                       upgrade::CheckResult::HandedOver;
            });
        if (outcome.handedOver) {
            m_closeWhenIdle = true;
            return;
        }
        if (outcome.startPage.pairsFound) {
            Text2->setText(m_vendor.slots.at(vendor::Slot::StartAddress));
        }
        setWindowTitle(app::WindowCaption());
    });
    app::SetControlsEnabled(m_frontend, startupControls, true);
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
        m_frontend.requestStop();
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

template <typename Command> void MainWindow::runBusy(Command command) {
    // A command may start while another waits for the network (a link during a copy run).
    if (m_busyCommands++ == 0) {
        m_frontend.clearStop();
    }
    m_frontend.setNote(QString());
    command();
    if (--m_busyCommands == 0 && m_closeWhenIdle) {
        close();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A command waiting for the network still holds the list and the window: it is asked to stop,
    // and the window closes as soon as it has.
    if (m_busyCommands > 0) {
        m_closeWhenIdle = true;
        m_frontend.requestClose();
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
    runBusy([this] {
        urls::CollectionRun run(m_list, m_frontend);
        const urls::CollectionOutcome outcome =
            run.run(Combo1->currentText(), Text2->text(), m_vendor.serverFolder);
        if (outcome.refusal == urls::CollectionOutcome::Refusal::NotAnItemAddress) {
            Text2->setFocus();
        }
        proposeCsvPath(outcome.csvPath);
    });
}

void MainWindow::importUrls() {
    runBusy([this] {
        // The titles go out a few at a time, as the copy run's pictures do.
        const bool readAhead = ConnectionsBox->value() > 1;
        proposeCsvPath(urls::ImportUrlFile(m_list, m_frontend, readAhead).csvPath);
    });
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

bool MainWindow::decideOnEarlierRun(bool& goOn) {
    goOn = false;
    const QString uploadFile = copyrun::RunFoldersFor(Text1->text()).csvPath;
    if (!app::CsvPathProblem(Text1->text()).isEmpty() || !QFileInfo::exists(uploadFile)) {
        return true;
    }
    if (m_frontend.askOkCancel(u"%1已经存在。\n按“确定”接着上次的复制继续，已复制和已列入失败清单的"
                               u"商品不再下载；按“取消”可选择重新制作。"_s.arg(uploadFile))) {
        goOn = true;
        return true;
    }
    return m_frontend.askOkCancel(
        u"重新制作将覆盖%1和它的图片文件夹里的清单，继续吗？"_s.arg(uploadFile));
}

void MainWindow::startCopyRun() {
    copyrun::CopyRunSettings settings;
    if (!decideOnEarlierRun(settings.goOn)) {
        return;
    }
    settings.options = runOptions();
    settings.vendor = m_vendor;
    m_settingsWindows.fillRunSettings(settings);
    settings.connections = ConnectionsBox->value();
    runBusy([this, &settings] {
        StopButton->setEnabled(true);
        ConnectionsBox->setEnabled(false);
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(m_list, settings, m_frontend);
        ConnectionsBox->setEnabled(true);
        StopButton->setEnabled(false);
        m_settingsWindows.showRunEnd(summary);
        if (!summary.started && !app::CsvPathProblem(settings.options.csvPath).isEmpty()) {
            Text1->setFocus();
        }
    });
}

void MainWindow::queryOwnShop() {
    runBusy([this] {
        const shop::OwnShopOutcome outcome =
            shop::QueryOwnShop(Text8->text(), m_vendor.serverFolder, m_frontend);
        if (!outcome.ran) {
            Text8->setFocus();
            return;
        }
        m_shopCategories = outcome.categories;
        List2->clear();
        for (const shop::OwnShopCategory& category : m_shopCategories) {
            List2->addItem(category.line);
        }
        if (!outcome.shopLocation.isEmpty()) {
            Text12->setText(outcome.shopLocation);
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
    runBusy([this] {
        if (upgrade::RunManualCheck(m_vendor, m_frontend) == upgrade::CheckResult::HandedOver) {
            // The updater replaces this program's executable once it has ended.
            m_closeWhenIdle = true;
        }
    });
}

} // namespace gui
