// Parvel's one window: its button upgrades Quillory, and after success starts it again.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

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

    /// Where the messages ("下载失败", or that Quillory did not end) go; a message box unless
    /// replaced.
    void setMessageSink(std::function<void(const QString&)> sink);

    /// True once an upgrade succeeded: the next click starts Quillory.
    bool upgraded() const;

    QPushButton* Command1;
    QGroupBox* Frame1;
    QLabel* Label1;

private:
    void onCommand1Clicked();
    /// Fetches, checks and installs the new executable and records its version; false when the
    /// release or download was refused or Quillory did not end (the user has been told), or the
    /// executable could not be replaced.
    bool upgrade();

    QString m_folder;
    QString m_acceptedVersion;
    qint64 m_quilloryProcess;
    std::function<void(const QString&)> m_showMessage;
};

} // namespace updater
