// The window's message boxes, questions, file dialogs and browser: shown to the user, or, once a
// test has taken them over, answered from queues without showing anything.
#pragma once

#include "app/Frontend.h"

#include <QList>
#include <QQueue>
#include <QStringList>

class QWidget;

namespace gui {

void ShowMessage(QWidget* parent, const QString& text);
bool AskOkCancel(QWidget* parent, const QString& text);
/// The chosen path, or "" when the user cancelled.
QString ChooseFile(QWidget* parent, const app::FileRequest& request);
void OpenInBrowser(const QString& address);

/// What a test answers in the user's place. While answering is on, nothing is shown: messages,
/// questions, file requests and opened addresses are written down, questions take the next
/// queued answer (Cancel when none is left) and file dialogs the next queued name ("" when none).
struct QueuedAnswers {
    bool answering = false;
    QQueue<bool> answers;
    QQueue<QString> fileNames;
    QStringList messages;
    QStringList questions;
    QList<app::FileRequest> fileRequests;
    QStringList openedAddresses;
};

/// The one set of queued answers of the program.
QueuedAnswers& TestAnswers();

} // namespace gui
