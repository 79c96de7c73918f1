// Parvel's one window: its button upgrades Quillory, and after success starts it again.
#include "updater/UpdaterWindow.h"

#include "release/ExecutableNames.h"
#include "release/Version.h"
#include "release/VersionRecord.h"
#include "updater/AnnouncedVersion.h"
#include "updater/CopyProgram.h"
#include "updater/Fetch.h"
#include "updater/ProgramExit.h"
#include "updater/ProgramFolder.h"
#include "updater/SignedDownload.h"

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

const QString Caption = u"软件升级"_s;
const QString DoneCaption = u"升级成功，重新启动软件"_s;
const QString DoneMark = u"升级成功"_s;
const QString StillRunning = u"软件仍在运行，无法替换，请关闭软件后再点击升级"_s;

} // namespace

UpdaterWindow::UpdaterWindow(QString folder, QString acceptedVersion, qint64 quilloryProcess,
                             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Command1(new QPushButton(Caption, this)), Frame1(new QGroupBox(this)),
      Label1(new QLabel(u"软件正在升级请稍候..."_s, Frame1)), m_folder(std::move(folder)),
      m_acceptedVersion(std::move(acceptedVersion)), m_quilloryProcess(quilloryProcess),
      m_showMessage(
          [this](const QString& text) { QMessageBox::information(this, Caption, text); }) {
    setObjectName(u"Form1"_s);
    setWindowTitle(Caption);
    setFixedSize(345, 139);
    Command1->setObjectName(u"Command1"_s);
    Frame1->setObjectName(u"Frame1"_s);
    Label1->setObjectName(u"Label1"_s);
    QFont font(u"宋体"_s);
    font.setPointSizeF(14.25);
    Label1->setFont(font);
    Label1->setStyleSheet(u"color: red"_s);
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(Label1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Command1);
    Frame1->hide();
    connect(Command1, &QPushButton::clicked, this, &UpdaterWindow::onCommand1Clicked);
}

void UpdaterWindow::setMessageSink(std::function<void(const QString&)> sink) {
    m_showMessage = std::move(sink);
}

bool UpdaterWindow::upgraded() const {
    return Command1->text().contains(DoneMark);
}

void UpdaterWindow::onCommand1Clicked() {
    Command1->setEnabled(false);
    if (upgraded()) {
        // A start that fails is not reported: Parvel ends either way.
        QProcess::startDetached(InFolder(m_folder, QString::fromUtf16(release::ProgramFileName)),
                                {}, m_folder);
        close();
        return;
    }
    Frame1->show();
    if (upgrade()) {
        Command1->setText(DoneCaption);
    }
    Command1->setEnabled(true);
    Frame1->hide();
}

bool UpdaterWindow::upgrade() {
    // The version comes first: the download is taken only as the version it was signed for. The
    // version Quillory accepted holds even when the version file now says another: a server
    // that answered the two programs differently could otherwise install an older release.
    const QString version =
        m_acceptedVersion.isEmpty() ? FetchAnnouncedVersion() : m_acceptedVersion;
    // No upgrade goes back, and nothing is fetched for one that would.
    const QString recorded = release::ReadRecordedVersion(release::VersionRecordPath(m_folder));
    if (!release::MayInstall(version, recorded) ||
        !FetchSignedProgram(version,
                            InFolder(m_folder, QString::fromUtf16(release::BackupFileName)))) {
        m_showMessage(u"下载失败"_s);
        return false;
    }
    if (!WaitForExit(m_quilloryProcess, CurrentWaitLimits().programExit)) {
        m_showMessage(StillRunning);
        return false;
    }
    // The copy fails while the old executable cannot be replaced; the backup stays for the
    // next click, which downloads again.
    if (!CopyProgramOver(InFolder(m_folder, QString::fromUtf16(release::BackupFileName)),
                         InFolder(m_folder, QString::fromUtf16(release::ProgramFileName)))) {
        return false;
    }
    // A record that cannot be written does not undo the upgrade.
    static_cast<void>(release::WriteVersionRecord(release::VersionRecordPath(m_folder), version));
    return true;
}

} // namespace updater
