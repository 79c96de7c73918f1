// The main window: the product list and its commands, the run options, the copy run and the
// own-shop panel. It only shows and wires; every command is an operation of the core.
#pragma once

#include "app/CommandThread.h"
#include "app/RunOptions.h"
#include "gui/SettingsWindows.h"
#include "gui/WindowFrontend.h"
#include "shop/OwnShopCategories.h"
#include "urls/UrlList.h"
#include "vendor/ParameterSlots.h"

#include <QHash>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace gui {

class LinkLabel;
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
    /// Enables or disables the control of that window name; while a command runs, a control that
    /// starts commands takes the state only once the command has ended.
    void setControlEnabled(const QString& name, bool enabled);

    // The controls, under their window names.
    QComboBox* Combo1;
    QLineEdit* Text2;
    QPushButton* Command7;
    QPushButton* Command2;
    LinkLabel* Label10;

    QListView* List1;
    QLabel* Label8;
    QPushButton* Command9;
    QPushButton* Command11;
    QPushButton* Command3;

    QRadioButton* Option3;
    QRadioButton* Option2;
    QPushButton* Command14;
    QLineEdit* Text1;
    QPushButton* Command12;

    QLabel* Label6;
    QProgressBar* ProgressBar; ///< products (or list pages, addresses) done of total
    QProgressBar* PictureBar;  ///< the pictures of the product in hand
    QLabel* NoteLabel;         ///< where a long step stands, and the last product that failed
    QPushButton* StopButton;   ///< stops a copy run after the product in hand

    QCheckBox* Check1;
    QLineEdit* Text13;
    QLineEdit* Text14;
    QCheckBox* Check2;
    QLineEdit* Text15;
    QSpinBox* ConnectionsBox; ///< picture downloads in flight at once
    QCheckBox* Check8;
    QCheckBox* Check6;
    QCheckBox* Check4;
    QPushButton* Command6;
    QCheckBox* Check5;
    QPushButton* Command4;

    QGroupBox* Frame8;
    QLineEdit* Text8;
    QPushButton* Command10;
    QLineEdit* Text9;
    QLineEdit* Text12;
    QListWidget* List2;
    QPushButton* Command13;
    QLineEdit* Text10;
    QLineEdit* Text11; ///< hidden: the chosen categories' ids
    LinkLabel* Label13;
    LinkLabel* Label5;
    LinkLabel* Label3;
    LinkLabel* Label11;
    QPushButton* Command5;

    /// The main window's own control of that window name; null when there is none. The settings
    /// windows, whose controls share some names, are not searched.
    QWidget* control(const QString& name) const { return m_controls.value(name); }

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
    void proposeCsvPath(const QString& path);
    enum class EarlierRunChoice { StartAfresh, Resume, DoNotStart };
    /// Asks what to do with an upload file an earlier run left.
    EarlierRunChoice decideOnEarlierRun();
    app::RunOptions runOptions() const;

    QHash<QString, QWidget*> m_controls;
    urls::UrlList m_list;
    vendor::VendorParameters m_vendor;
    QList<shop::OwnShopCategory> m_shopCategories;
    WindowFrontend m_frontend;
    SettingsWindows m_settingsWindows{*this};
    SkinnedFrame* m_frame = nullptr; ///< the skinned caption bar and borders around the controls
    QHash<QString, bool> m_enabledAfterCommand; ///< what the controls that start commands return to
    bool m_closeWhenIdle = false;
    app::CommandThread m_commands{m_frontend}; ///< last, so that it ends before what it uses goes
};

} // namespace gui
