// Which of the main window's controls wait for start-up and for the commands.
#include "gui/BusyControls.h"

#include "gui/LinkLabel.h"
#include "gui/MainWindowControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace gui {

// The address box and the add command take the vendor's start address and folder, the links the
// tutorial's address, the own-shop query the folder, the upgrade check the start page.
QList<QWidget*> StartupControls(const MainWindowControls& ui) {
    return {ui.addressBox,   ui.addAddressButton,    ui.importButton, ui.ownShopQueryButton,
            ui.tutorialLink, ui.ownShopTutorialLink, ui.upgradeLink};
}

QList<QWidget*> CommandControls(const MainWindowControls& ui) {
    return {ui.importButton,
            ui.exportButton,
            ui.replacementsButton,
            ui.exitButton,
            ui.watermarkButton,
            ui.addAddressButton,
            ui.deleteButton,
            ui.ownShopQueryButton,
            ui.clearButton,
            ui.copyRunButton,
            ui.chooseCategoriesButton,
            ui.csvPathButton,
            ui.adjustPriceCheck,
            ui.unifyStockCheck,
            ui.watermarkCheck,
            ui.replacementsCheck,
            ui.skipDescriptionPicturesCheck,
            ui.removeJdLinksCheck,
            ui.paipaiFormatOption,
            ui.taobaoFormatOption,
            ui.addressBox,
            ui.pricePercentBox,
            ui.priceDecimalsBox,
            ui.stockValueBox,
            ui.upgradeLink,
            ui.tutorialLink,
            ui.ownShopTutorialLink};
}

BusyControls BusyControlsOf(app::Command command, const MainWindowControls& ui) {
    const QList<QWidget*> listCommands{ui.importButton, ui.exportButton, ui.addAddressButton,
                                       ui.deleteButton, ui.clearButton,  ui.copyRunButton,
                                       ui.csvPathButton};
    switch (command) {
    case app::Command::Collection:
        return {listCommands + QList<QWidget*>{ui.addressBox}, {}};
    case app::Command::Import:
        return {listCommands, {}};
    case app::Command::OwnShopQuery:
        return {{ui.ownShopQueryButton, ui.chooseCategoriesButton}, {}};
    case app::Command::CopyRun:
        // The categories to choose from belong to the query before the run; only a new query
        // offers them again.
        return {listCommands +
                    QList<QWidget*>{ui.replacementsButton, ui.exitButton, ui.watermarkButton,
                                    ui.ownShopQueryButton, ui.adjustPriceCheck, ui.unifyStockCheck,
                                    ui.watermarkCheck, ui.replacementsCheck,
                                    ui.skipDescriptionPicturesCheck, ui.removeJdLinksCheck,
                                    ui.paipaiFormatOption, ui.taobaoFormatOption,
                                    ui.pricePercentBox, ui.priceDecimalsBox, ui.stockValueBox},
                {ui.chooseCategoriesButton}};
    }
    return {};
}

} // namespace gui
