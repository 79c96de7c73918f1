// The main window: start-up, and every control wired to its operation of the core.
#include "gui/MainWindow.h"

#include "app/DefaultCsvName.h"
#include "app/OptionChecks.h"
#include "app/Startup.h"
#include "copyrun/CopyRun.h"
#include "gui/BusyControls.h"
#include "gui/CheckWhileTyping.h"
#include "gui/LinkLabel.h"
#include "gui/ListSelectionMirror.h"
#include "gui/ModeChoices.h"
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

// The selection mirror and the tab order need the controls, so they follow buildControls. Commands
// and checks are connected last.
MainWindow::MainWindow(QWidget* parent) : QWidget(parent), m_frontend(*this, m_ui) {
    setWindowTitle(u"Quillory"_s);
    buildControls();
    MirrorSelection(m_list, m_ui.productList);
    setTabOrder();
    connectCommands();
    connectChecks();
    resize(807, 582);
}

void MainWindow::runStartup() {
    // The start-up controls stay disabled until the start-up command ends.
    setControlsEnabled(StartupControls(m_ui), false);
    struct Result {
        vendor::VendorParameters vendor;
        app::StartupOutcome outcome;
    };
    // The result is shared so the work can fill it and the finisher can read it afterwards. The
    // vendor parameters are copied in and copied back, because RunStartup takes them by reference.
    auto result = std::make_shared<Result>(Result{m_vendor, {}});
    runCommand(
        [frame = m_frame, result](app::Frontend& frontend, urls::UrlList&) {
            // The skin path is found inside the work, and the frame receives it through a queued
            // call rather than directly from the work.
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
            setControlsEnabled(StartupControls(m_ui), true);
            // When the upgrade check hands over, nothing else is set, and runCommand's finisher
            // closes the window once this returns.
            if (result->outcome.handedOver) {
                m_closeWhenIdle = true;
                return;
            }
            // The start address is filled in only when the start page gave its pairs.
            if (result->outcome.startPage.pairsFound) {
                m_ui.addressBox->setText(m_vendor.slots.at(vendor::Slot::StartAddress));
            }
            setWindowTitle(app::WindowCaption());
        });
}

void MainWindow::connectCommands() {
    connect(m_ui.modeBox, &QComboBox::activated, this, &MainWindow::chooseMode);
    connect(m_ui.addAddressButton, &QPushButton::clicked, this, &MainWindow::addAddresses);
    connect(m_ui.importButton, &QPushButton::clicked, this, &MainWindow::importUrls);
    connect(m_ui.exportButton, &QPushButton::clicked, this, &MainWindow::exportUrls);
    connect(m_ui.deleteButton, &QPushButton::clicked, this, &MainWindow::deleteEntries);
    connect(m_ui.clearButton, &QPushButton::clicked, this, &MainWindow::clearList);
    connect(m_ui.csvPathButton, &QPushButton::clicked, this, &MainWindow::chooseCsvPath);
    connect(m_ui.copyRunButton, &QPushButton::clicked, this, &MainWindow::startCopyRun);
    // Stop only asks. The button is greyed at once so it is not pressed twice, and the copy run's
    // finisher keeps it off.
    connect(m_ui.stopButton, &QPushButton::clicked, this, [this] {
        m_commands.requestStop();
        m_ui.stopButton->setEnabled(false);
    });
    connect(m_ui.ownShopQueryButton, &QPushButton::clicked, this, &MainWindow::queryOwnShop);
    connect(m_ui.chooseCategoriesButton, &QPushButton::clicked, this,
            &MainWindow::chooseCategories);
    connect(m_ui.tutorialLink, &LinkLabel::clicked, this, &MainWindow::openTutorial);
    connect(m_ui.ownShopTutorialLink, &LinkLabel::clicked, this, &MainWindow::openTutorial);
    connect(m_ui.upgradeLink, &LinkLabel::clicked, this, &MainWindow::checkUpgrade);
    connect(m_ui.websiteLink, &LinkLabel::clicked, this,
            [this] { m_frontend.openInBrowser(m_ui.websiteLink->text()); });
    connect(m_ui.exitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui.replacementsButton, &QPushButton::clicked, this,
            [this] { m_settingsWindows.openReplacementWindow(); });
    connect(m_ui.watermarkButton, &QPushButton::clicked, this,
            [this] { m_settingsWindows.openWatermarkWindow(); });
    connect(m_ui.websiteCaption, &LinkLabel::clicked, this,
            [this] { m_settingsWindows.openWatermarkWindow(); });
}

// Each option box is checked on every change; a refused text stays, and the focus goes back to
// it so that the user corrects it.
void MainWindow::connectChecks() {
    // Each box is paired with the function that describes the problem with its text.
    const std::pair<QLineEdit*, QString (*)(const QString&)> checks[] = {
        {m_ui.pricePercentBox, &app::PricePercentProblem},
        {m_ui.priceDecimalsBox, &app::PriceDecimalsProblem},
        {m_ui.stockValueBox, &app::StockValueProblem},
        {m_ui.csvPathBox, &app::CsvPathProblem},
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
    // A note left by the previous command is cleared.
    m_frontend.setNote(QString());
    setCommandsBusy(true);
    // The work runs on a list built from a copy of the rows, tied to the window's list by a
    // UrlListMirror while the work lasts. The finisher restores the controls before the caller's
    // part, and a close requested meanwhile happens only after both.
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
            // Emitted last, even when close was just called.
            Q_EMIT commandEnded();
        });
}

void MainWindow::setCommandsBusy(bool busy) {
    for (QWidget* control : CommandControls(m_ui)) {
        if (busy) {
            // On entering busy, each control's enabled state is saved, and on leaving it gets that
            // state back, so a control disabled before the command stays disabled. A control that
            // was never saved reads as false.
            m_enabledAfterCommand.insert(control, control->isEnabled());
        }
        control->setEnabled(!busy && m_enabledAfterCommand.value(control));
    }
}

void MainWindow::showBusy(app::Command command, bool busy) {
    // whileBusy controls are off during the command and on after it. The afterward controls are
    // only switched off at the start, and something else must enable them again.
    const BusyControls controls = BusyControlsOf(command, m_ui);
    setControlsEnabled(controls.whileBusy, !busy);
    if (busy) {
        setControlsEnabled(controls.afterward, false);
    }
}

void MainWindow::setControlsEnabled(const QList<QWidget*>& controls, bool enabled) {
    for (QWidget* control : controls) {
        // While busy, a saved control only has its saved state changed, so the new state shows
        // when the command ends instead of breaking the busy state.
        if (isBusy() && m_enabledAfterCommand.contains(control)) {
            m_enabledAfterCommand.insert(control, enabled);
        } else {
            control->setEnabled(enabled);
        }
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A command still holds the list and the window: it is asked to stop, and the window closes
    // as soon as it has.
    if (isBusy()) {
        // The close is ignored for now; the finisher closes the window when the command stops.
        m_closeWhenIdle = true;
        m_frontend.requestClose();
        m_commands.requestStop();
        event->ignore();
        return;
    }
    // The settings windows are closed only when the main window really closes.
    m_settingsWindows.closeAll();
    event->accept();
}

void MainWindow::chooseMode(int index) {
    // The address box gets the prompt of the mode whose index the combo box reported.
    m_ui.addressBox->setText(ModeChoices[index].prompt.toString());
}

void MainWindow::proposeCsvPath(const QString& path) {
    // An empty path means the command proposed none, so the user's path stays.
    if (!path.isEmpty()) {
        m_ui.csvPathBox->setText(path);
    }
}

void MainWindow::addAddresses() {
    auto outcome = std::make_shared<urls::CollectionOutcome>();
    // Mode, address and server folder are captured at click time, so edits made during the run do
    // not affect it.
    runCommand(
        [outcome, mode = ModeChoices[m_ui.modeBox->currentIndex()].mode,
         address = m_ui.addressBox->text(),
         serverFolder = m_vendor.serverFolder](app::Frontend& frontend, urls::UrlList& list) {
            urls::CollectionRun run(list, frontend);
            *outcome = run.run(mode, address, serverFolder);
        },
        [this, outcome] {
            // Only an address refused as not an item address sends the focus back to the box.
            if (outcome->refusal == urls::CollectionOutcome::Refusal::NotAnItemAddress) {
                m_ui.addressBox->setFocus();
            }
            proposeCsvPath(outcome->csvPath);
        });
}

void MainWindow::importUrls() {
    // More than one connection turns on reading ahead.
    auto outcome = std::make_shared<urls::ImportOutcome>();
    // The titles go out a few at a time, as the copy run's pictures do.
    runCommand(
        [outcome, readAhead = m_ui.connectionsBox->value() > 1](app::Frontend& frontend,
                                                                urls::UrlList& list) {
            *outcome = urls::ImportUrlFile(list, frontend, readAhead);
        },
        [this, outcome] { proposeCsvPath(outcome->csvPath); });
}

void MainWindow::exportUrls() {
    // Export, delete and clear act on the window's list directly rather than through runCommand.
    static_cast<void>(urls::ExportUrlFile(m_list, m_frontend));
}

void MainWindow::deleteEntries() {
    urls::DeleteSelectedEntries(m_list, m_frontend);
}

void MainWindow::clearList() {
    urls::ClearUrlList(m_list, m_frontend);
}

void MainWindow::chooseCsvPath() {
    // The save dialog starts from the current path, and a cancelled choice leaves the box as it is
    // if it yields an empty path.
    proposeCsvPath(app::CsvPathOfChosenName(m_frontend.chooseFile(
        {app::FileRequest::Kind::Save, QString(), u"CSV文件(*.csv)"_s, m_ui.csvPathBox->text()})));
}

app::RunOptions MainWindow::runOptions() const {
    // Each option is taken as typed in its box or as the state of its check.
    app::RunOptions options;
    options.adjustPrice = m_ui.adjustPriceCheck->isChecked();
    options.pricePercent = m_ui.pricePercentBox->text();
    options.priceDecimals = m_ui.priceDecimalsBox->text();
    options.unifyStock = m_ui.unifyStockCheck->isChecked();
    options.stockValue = m_ui.stockValueBox->text();
    options.removeJdLinks = m_ui.removeJdLinksCheck->isChecked();
    options.skipDescriptionPictures = m_ui.skipDescriptionPicturesCheck->isChecked();
    options.useWatermark = m_ui.watermarkCheck->isChecked();
    options.useReplacements = m_ui.replacementsCheck->isChecked();
    options.outputFormat = m_ui.paipaiFormatOption->isChecked()
                               ? app::OutputFormat::Paipai
                               : app::OutputFormat::TaobaoAssistant;
    options.csvPath = m_ui.csvPathBox->text();
    options.ownShopAddress = m_ui.ownShopAddressBox->text();
    options.postageTemplateId = m_ui.postageTemplateBox->text();
    options.shopLocation = m_ui.shopLocationBox->text();
    options.shopCategoryNames = m_ui.categoryNamesBox->text();
    options.shopCategoryIds = m_ui.categoryIdsBox->text();
    return options;
}

MainWindow::EarlierRunChoice MainWindow::decideOnEarlierRun() {
    // The resume question is asked only when an upload CSV exists at the path that RunFoldersFor
    // derives from the box.
    const QString uploadFile = copyrun::RunFoldersFor(m_ui.csvPathBox->text()).csvPath;
    if (!QFileInfo::exists(uploadFile)) {
        return EarlierRunChoice::StartAfresh;
    }
    // OK resumes. Cancel leads to a second question, where OK starts afresh and Cancel starts
    // nothing.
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
    // A run refused for its list or its path has nothing to ask about an earlier one.
    const QString refusal = copyrun::StartRefusal(m_list.count(), m_ui.csvPathBox->text());
    // A refusal stops the run before the earlier-run questions, with the focus on the path box.
    if (!refusal.isEmpty()) {
        m_frontend.showMessage(refusal);
        m_ui.csvPathBox->setFocus();
        return;
    }
    const EarlierRunChoice choice = decideOnEarlierRun();
    if (choice == EarlierRunChoice::DoNotStart) {
        return;
    }
    copyrun::CopyRunSettings settings;
    settings.resume = choice == EarlierRunChoice::Resume;
    settings.options = runOptions();
    settings.vendor = m_vendor;
    // The settings windows add their own parts after the main options.
    m_settingsWindows.fillRunSettings(settings);
    settings.connections = m_ui.connectionsBox->value();
    // Stop is enabled and the connection count frozen for the run; the finisher reverses both.
    m_ui.stopButton->setEnabled(true);
    m_ui.connectionsBox->setEnabled(false);
    auto summary = std::make_shared<copyrun::CopyRunSummary>();
    runCommand(
        [summary, settings](app::Frontend& frontend, urls::UrlList& list) {
            *summary = copyrun::CopyRun(list, settings, frontend);
        },
        [this, summary] {
            m_ui.connectionsBox->setEnabled(true);
            m_ui.stopButton->setEnabled(false);
            m_settingsWindows.showRunEnd(*summary);
        });
}

void MainWindow::queryOwnShop() {
    auto outcome = std::make_shared<shop::OwnShopOutcome>();
    runCommand(
        [outcome, address = m_ui.ownShopAddressBox->text(),
         serverFolder = m_vendor.serverFolder](app::Frontend& frontend, urls::UrlList&) {
            *outcome = shop::QueryOwnShop(address, serverFolder, frontend);
        },
        [this, outcome] {
            // A query that did not run keeps the earlier categories and sends the focus back to
            // the address.
            if (!outcome->ran) {
                m_ui.ownShopAddressBox->setFocus();
                return;
            }
            // The categories are kept so that chooseCategories can map the selected rows back to
            // them. The list shows each category's line in the same order.
            m_shopCategories = outcome->categories;
            m_ui.shopCategoryList->clear();
            for (const shop::OwnShopCategory& category : m_shopCategories) {
                m_ui.shopCategoryList->addItem(category.line);
            }
            // An empty location leaves the user's entry alone.
            if (!outcome->shopLocation.isEmpty()) {
                m_ui.shopLocationBox->setText(outcome->shopLocation);
            }
        });
}

void MainWindow::chooseCategories() {
    QList<int> rows;
    // Selected rows are collected in selection order and passed with the categories to
    // ChooseCategories.
    for (const QModelIndex& index : m_ui.shopCategoryList->selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    const shop::CategoryChoice choice = shop::ChooseCategories(m_shopCategories, rows);
    m_ui.categoryNamesBox->setText(choice.shopCategoryNames);
    m_ui.categoryIdsBox->setText(choice.shopCategoryIds);
}

void MainWindow::openTutorial() {
    m_frontend.openInBrowser(m_vendor.slots.at(vendor::Slot::TutorialAddress));
}

void MainWindow::checkUpgrade() {
    // A handed-over result makes the window close once this command ends, and a close already
    // requested stays requested.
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
