// Parvel's one window: its button upgrades Quillory, and after success starts it again.
#include "updater/UpdaterWindow.h"

#include "release/ExecutableNames.h"
#include "updater/ProgramFolder.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

const QString Caption = u"软件升级"_s;
// upgraded() looks for DoneMark inside the button's text, so DoneCaption must keep containing it:
// that text is the window's only record of a success.
const QString DoneCaption = u"升级成功，重新启动软件"_s;
const QString DoneMark = u"升级成功"_s;

} // namespace

// The default sink shows a box owned by this window; main replaces it for unattended runs.
UpdaterWindow::UpdaterWindow(QString folder, QString acceptedVersion, qint64 quilloryProcess,
                             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Command1(new QPushButton(Caption, this)), Frame1(new QGroupBox(this)),
      Label1(new QLabel(u"软件正在升级请稍候..."_s, Frame1)), m_request{std::move(folder),
                                                                        std::move(acceptedVersion),
                                                                        quilloryProcess},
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

UpdaterWindow::~UpdaterWindow() {
    // The thread's lambda reads m_request and writes m_outcome, so it must end before those
    // members are destroyed.
    if (m_upgrade) {
        m_upgrade->requestInterruption();
        m_upgrade->wait();
    }
}

void UpdaterWindow::setMessageSink(std::function<void(const QString&)> sink) {
    m_showMessage = std::move(sink);
}

bool UpdaterWindow::upgraded() const {
    return Command1->text().contains(DoneMark);
}

void UpdaterWindow::closeEvent(QCloseEvent* event) {
    // The close is refused but remembered; onUpgradeEnded calls close() again once the thread is
    // gone, and then it passes.
    if (m_upgrade) {
        m_closeWhenEnded = true;
        m_upgrade->requestInterruption();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void UpdaterWindow::onCommand1Clicked() {
    // Disabled at once so that a second click cannot start a second thread; onUpgradeEnded enables
    // it again.
    Command1->setEnabled(false);
    if (upgraded()) {
        // A start that fails is not reported: Parvel ends either way.
        const QString& folder = m_request.folder;
        QProcess::startDetached(InFolder(folder, QString::fromUtf16(release::ProgramFileName)), {},
                                folder);
        close();
        return;
    }
    Frame1->show();
    m_upgrade.reset(QThread::create([this] { m_outcome = Upgrade(m_request); }));
    // finished is emitted on the upgrade's own thread, so this connection is queued and
    // onUpgradeEnded runs on the window's thread.
    connect(m_upgrade.get(), &QThread::finished, this, &UpdaterWindow::onUpgradeEnded);
    m_upgrade->start();
}

void UpdaterWindow::onUpgradeEnded() {
    // finished comes while the thread is still winding down, so wait() lets it end before it is
    // deleted.
    m_upgrade->wait();
    m_upgrade.reset();
    if (m_closeWhenEnded) {
        close();
        return;
    }
    const bool installed = m_outcome == UpgradeOutcome::Installed;
    // Only DownloadFailed and StillRunning have a message; the other outcomes end silently.
    if (const QString message = OutcomeMessage(m_outcome); !message.isEmpty()) {
        m_showMessage(message);
    }
    if (installed) {
        // From now on upgraded() is true, and the next click starts Quillory instead of upgrading.
        Command1->setText(DoneCaption);
    }
    Command1->setEnabled(true);
    Frame1->hide();
    Q_EMIT upgradeEnded(installed);
}

} // namespace updater
