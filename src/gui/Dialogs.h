// The window's message boxes, questions, file dialogs and browser: shown to the user, or, once a
// test has taken them over, answered from queues without showing anything.
#pragma once

#include "app/Frontend.h"

#include <QColor>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace gui {

void ShowMessage(QWidget* parent, const QString& text);
bool AskOkCancel(QWidget* parent, const QString& text);
/// The chosen path, or "" when the user cancelled.
QString ChooseFile(QWidget* parent, const app::FileRequest& request);
void OpenInBrowser(const QString& address);
/// The colour the user chose, starting from initial; nothing when the user cancelled.
std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial);

/// What a test answers in the user's place. While answering is on, nothing is shown: messages,
/// questions, file requests and opened addresses are written down, questions take the next
/// queued answer (Cancel when none is left), file dialogs the next queued name ("" when none) and
/// colour dialogs the next queued colour (Cancel when none is left or it is invalid).
struct QueuedAnswers {
    bool answering = false;
    QQueue<bool> answers;
    QQueue<QString> fileNames;
    QStringList messages;
    QStringList questions;
    QList<app::FileRequest> fileRequests;
    QStringList openedAddresses;
    QQueue<QColor> colours;
    QList<QColor> colourRequests; ///< the colour each colour dialog started from
    /// Runs while a message or question stands, before it is answered: the time a user takes.
    std::function<void()> whileShown;
};

/// The one set of queued answers of the program.
QueuedAnswers& TestAnswers();

} // namespace gui
