// What the commands ask of the main window.
#include "gui/WindowFrontend.h"

#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "urls/UrlEntry.h"

#include <QLabel>
#include <QListView>
#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace gui {

namespace {

// The bar is hidden when total is 0 or less; the maximum is at least 1, and done is clamped into
// it. done 7 of total 5 shows 5 of 5, and total 0 with done 3 gives maximum 1 and value 1.
void ShowCount(QProgressBar& bar, int done, int total) {
    bar.setVisible(total > 0);
    bar.setMaximum(std::max(total, 1));
    bar.setValue(std::clamp(done, 0, std::max(total, 1)));
}

} // namespace

void WindowFrontend::setProgress(const QString& text) {
    m_ui.progressLine->setText(text);
}

void WindowFrontend::setNote(const QString& text) {
    m_ui.noteLine->setText(text);
}

void WindowFrontend::setCounter(const QString& text) {
    m_ui.counterLabel->setText(text);
}

void WindowFrontend::setProgressCount(int done, int total) {
    ShowCount(*m_ui.progressBar, done, total);
}

void WindowFrontend::setPictureCount(int done, int total) {
    ShowCount(*m_ui.pictureBar, done, total);
}

void WindowFrontend::showMessage(const QString& text) {
    // After requestClose, messages are dropped so that nothing holds up the window's closing.
    if (!m_closing) {
        ShowMessage(&m_window, text);
    }
}

bool WindowFrontend::askOkCancel(const QString& text) {
    // While closing, this returns false without asking, as if the user had chosen Cancel.
    return !m_closing && AskOkCancel(&m_window, text);
}

QString WindowFrontend::chooseFile(const app::FileRequest& request) {
    return ChooseFile(&m_window, request);
}

void WindowFrontend::selectEntry(int index) {
    // The list holds the selection itself; the view only has to show where the run stands.
    m_ui.productList->scrollTo(m_window.urlList().index(index));
}

void WindowFrontend::reportFailure(const QString& entry, const QString& reason) {
    // Only the entry's id, trimmed, goes before the reason, and it replaces whatever note was
    // showing.
    m_ui.noteLine->setText(u"商品%1没有下载成功：%2"_s.arg(urls::EntryId(entry).trimmed(), reason));
}

void WindowFrontend::setBusy(app::Command command, bool busy) {
    // The main window decides which of its controls are enabled while command runs.
    m_window.showBusy(command, busy);
}

void WindowFrontend::openInBrowser(const QString& address) {
    OpenInBrowser(address);
}

} // namespace gui
