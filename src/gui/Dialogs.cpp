// The window's message boxes, questions, file dialogs and browser.
#include "gui/Dialogs.h"

#include "gui/DialogStartPath.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace gui {

// A function-local static, created on first use and shared by every dialog function, so one switch
// by a test reaches all of them.
QueuedAnswers& TestAnswers() {
    static QueuedAnswers answers;
    return answers;
}

void ShowMessage(QWidget* parent, const QString& text) {
    QueuedAnswers& queued = TestAnswers();
    // While a test answers, the text is recorded and whileShown runs in place of the user's
    // reading time; no real box appears.
    if (queued.answering) {
        queued.messages.append(text);
        if (queued.whileShown) {
            queued.whileShown();
        }
        return;
    }
    QMessageBox::information(parent, u"Quillory"_s, text);
}

bool AskOkCancel(QWidget* parent, const QString& text) {
    QueuedAnswers& queued = TestAnswers();
    if (queued.answering) {
        queued.questions.append(text);
        if (queued.whileShown) {
            queued.whileShown();
        }
        // An empty queue answers Cancel, so a test that queues too few answers sees the question
        // declined instead of waiting.
        return !queued.answers.isEmpty() && queued.answers.dequeue();
    }
    return QMessageBox::question(parent, u"Quillory"_s, text,
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

QString ChooseFile(QWidget* parent, const app::FileRequest& request) {
    QueuedAnswers& queued = TestAnswers();
    if (queued.answering) {
        queued.fileRequests.append(request);
        // No queued name gives "", the same answer as a user cancelling the dialog.
        return queued.fileNames.isEmpty() ? QString() : queued.fileNames.dequeue();
    }
    const QString start = DialogStartPath(request.suggestedName);
    // Qt's dialogs answer with "/" on every system; the user sees paths in the system's form.
    if (request.kind == app::FileRequest::Kind::Save) {
        return QDir::toNativeSeparators(
            QFileDialog::getSaveFileName(parent, request.title, start, request.filter));
    }
    return QDir::toNativeSeparators(
        QFileDialog::getOpenFileName(parent, request.title, start, request.filter));
}

void OpenInBrowser(const QString& address) {
    if (TestAnswers().answering) {
        // Recorded addresses are not filtered, so a test sees every address asked for, whatever
        // its scheme.
        TestAnswers().openedAddresses.append(address);
        return;
    }
    // Only web pages: an address from the vendor's pages must not open a local file or program.
    const QUrl url(address);
    if (url.scheme() == u"http"_s) {
        QDesktopServices::openUrl(url);
    }
}

std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial) {
    QueuedAnswers& queued = TestAnswers();
    // The lambda yields one QColor from either the dialog or the queue, so a single validity check
    // decides both: the invalid colour a cancelled dialog returns becomes nothing.
    const QColor chosen = [&] {
        if (!queued.answering) {
            return QColorDialog::getColor(initial, parent);
        }
        queued.colourRequests.append(initial);
        // A default QColor is invalid, so an empty queue counts as a cancel.
        return queued.colours.isEmpty() ? QColor() : queued.colours.dequeue();
    }();
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

} // namespace gui
