// The main window: the product list and its commands, the run options, the copy run and the
// own-shop panel. It only shows and wires; every command is an operation of the core.
#pragma once

#include "app/CommandThread.h"
#include "app/RunOptions.h"
#include "gui/MainWindowControls.h"
#include "gui/SettingsWindows.h"
#include "gui/WindowFrontend.h"
#include "shop/OwnShopCategories.h"
#include "urls/UrlList.h"
#include "vendor/ParameterSlots.h"

#include <QHash>
#include <QWidget>
#include <functional>

namespace gui {

class SkinnedFrame;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    /// Reads the vendor's parameters and the support files, as the window does once it is shown.
    /// The window stays responsive meanwhile; the commands that need the parameters are disabled
    /// until then.
    void runStartup();

    /// True while a command runs on the command thread.
    bool isBusy() const { return m_commands.isRunning(); }
    /// Keeps what could disturb command out of reach while it is busy.
    void showBusy(app::Command command, bool busy);

    urls::UrlList& urlList() { return m_list; }
    const vendor::VendorParameters& vendorParameters() const { return m_vendor; }

Q_SIGNALS:
    /// A command has ended and the window shows its outcome.
    void commandEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QWidget* buildTopRow();
    QGroupBox* buildListPanel();
    QGroupBox* buildFormatPanel();
    QGroupBox* buildProgressPanel();
    QGroupBox* buildOptionsPanel();
    QGroupBox* buildOwnShopPanel();
    QWidget* buildLinksColumn();
    void setTabOrder();
    void connectCommands();
    void connectChecks();

    void chooseMode(int index);
    void addAddresses();
    void importUrls();
    void exportUrls();
    void deleteEntries();
    void clearList();
    void chooseCsvPath();
    void startCopyRun();
    void queryOwnShop();
    void chooseCategories();
    void openTutorial();
    void checkUpgrade();

    /// Runs work on the command thread with a copy of the list, which the window's list follows;
    /// then shows its outcome on the window's thread once it has ended. The controls that start
    /// commands stay disabled meanwhile, and closing the window waits for the command.
    void runCommand(std::function<void(app::Frontend&, urls::UrlList&)> work,
                    std::function<void()> then);
    void setCommandsBusy(bool busy);
    /// While a command runs, a control that starts commands takes the state only once the
    /// command has ended.
    void setControlsEnabled(const QList<QWidget*>& controls, bool enabled);
    void proposeCsvPath(const QString& path);
    enum class EarlierRunChoice { StartAfresh, Resume, DoNotStart };
    /// Asks what to do with an upload file an earlier run left at the path, which the run takes.
    EarlierRunChoice decideOnEarlierRun();
    app::RunOptions runOptions() const;

    MainWindowControls m_ui;
    urls::UrlList m_list;
    vendor::VendorParameters m_vendor;
    QList<shop::OwnShopCategory> m_shopCategories;
    WindowFrontend m_frontend;
    SettingsWindows m_settingsWindows{*this};
    SkinnedFrame* m_frame = nullptr; ///< the skinned caption bar and borders around the controls
    QHash<QWidget*, bool>
        m_enabledAfterCommand; ///< what the controls that start commands return to
    bool m_closeWhenIdle = false;
    app::CommandThread m_commands{m_frontend}; ///< last, so that it ends before what it uses goes
};

} // namespace gui
