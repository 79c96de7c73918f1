// Parvel's one window: its button upgrades Quillory, and after success starts it again.
#pragma once

#include "updater/Upgrade.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QThread;

namespace updater {

class UpdaterWindow : public QWidget {
    Q_OBJECT

public:
    /// folder: Quillory's folder, where its executable, the backup and tb.dat live.
    /// acceptedVersion: the version Quillory asked the user about, which the download must be
    /// signed for; when empty (started by hand) the vendor's version file says which version.
    /// Either way a release older than this build's or tb.dat's version is refused.
    /// quilloryProcess: the id of the Quillory that started the updater, whose end the upgrade
    /// waits for before it replaces the executable; 0 when started by hand.
    explicit UpdaterWindow(QString folder, QString acceptedVersion = {}, qint64 quilloryProcess = 0,
                           QWidget* parent = nullptr);
    /// Asks a running upgrade to stop and waits for its thread.
    ~UpdaterWindow() override;

    /// Where the messages ("下载失败", or that Quillory did not end) go; a message box unless
    /// replaced.
    void setMessageSink(std::function<void(const QString&)> sink);

    /// True once an upgrade succeeded: the next click starts Quillory.
    bool upgraded() const;

    QPushButton* Command1;
    QGroupBox* Frame1;
    QLabel* Label1;

Q_SIGNALS:
    /// An upgrade started by the button has ended, its message shown.
    void upgradeEnded(bool installed);

protected:
    /// Closing during an upgrade stops it first; the window closes once it has ended.
    void closeEvent(QCloseEvent* event) override;

private:
    void onCommand1Clicked();
    void onUpgradeEnded();

    UpgradeRequest m_request;
    std::function<void(const QString&)> m_showMessage;
    std::unique_ptr<QThread> m_upgrade; ///< the upgrade under way, on a thread of its own
    UpgradeOutcome m_outcome = UpgradeOutcome::Stopped; ///< written by that thread
    bool m_closeWhenEnded = false;
};

} // namespace updater
