// A frontend that writes down what it was asked and answers from queues filled in advance.
#pragma once

#include "app/Frontend.h"

#include <QList>
#include <QMap>
#include <QQueue>
#include <QStringList>

namespace testing {

class RecordingFrontend : public app::Frontend {
public:
    QStringList progress;
    QStringList notes;
    QStringList counters;
    QStringList messages;
    QStringList questions;
    QList<app::FileRequest> fileRequests;
    QList<int> selections;
    QStringList failures;               ///< every failed product as "entry: reason"
    QMap<QString, bool> commandEnabled; ///< the last state each command was set to
    QStringList commandChanges;         ///< every change in order, as "Command12 off" or "… on"
    QStringList openedAddresses;

    int stopAfterSelections = -1; ///< asks to stop once this many entries were selected
    int stopAfterCounters = -1;   ///< asks to stop once the counter was set this many times
    QQueue<bool> answers;         ///< an empty queue answers Cancel
    QQueue<QString> fileNames;    ///< an empty queue cancels the dialog

    void setProgress(const QString& text) override { progress.append(text); }
    void setNote(const QString& text) override { notes.append(text); }
    void setCounter(const QString& text) override { counters.append(text); }
    void showMessage(const QString& text) override { messages.append(text); }
    bool askOkCancel(const QString& text) override {
        questions.append(text);
        return !answers.isEmpty() && answers.dequeue();
    }
    QString chooseFile(const app::FileRequest& request) override {
        fileRequests.append(request);
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    void selectEntry(int index) override { selections.append(index); }
    void reportFailure(const QString& entry, const QString& reason) override {
        failures.append(entry + QStringLiteral(": ") + reason);
    }
    void setCommandEnabled(const QString& command, bool enabled) override {
        commandEnabled[command] = enabled;
        commandChanges.append(command + (enabled ? QStringLiteral(" on") : QStringLiteral(" off")));
    }
    void openInBrowser(const QString& address) override { openedAddresses.append(address); }
    bool stopRequested() override {
        return (stopAfterSelections >= 0 && selections.size() >= stopAfterSelections) ||
               (stopAfterCounters >= 0 && counters.size() >= stopAfterCounters);
    }
};

} // namespace testing
