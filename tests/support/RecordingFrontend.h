// A frontend that writes down what it was asked and answers from queues filled in advance.
#pragma once

#include "app/Frontend.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <utility>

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
    QStringList failures;                             ///< every failed product as "entry: reason"
    QList<std::pair<app::Command, bool>> busyChanges; ///< every change in order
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
    void setBusy(app::Command command, bool busy) override { busyChanges.append({command, busy}); }
    void openInBrowser(const QString& address) override { openedAddresses.append(address); }
    /// True while command is busy.
    bool isBusy(app::Command command) const {
        for (auto change = busyChanges.crbegin(); change != busyChanges.crend(); ++change) {
            if (change->first == command) {
                return change->second;
            }
        }
        return false;
    }
    /// The changes of a command that was busy once and then ended.
    static QList<std::pair<app::Command, bool>> BusyOnce(app::Command command) {
        return {{command, true}, {command, false}};
    }

    bool stopRequested() override {
        return (stopAfterSelections >= 0 && selections.size() >= stopAfterSelections) ||
               (stopAfterCounters >= 0 && counters.size() >= stopAfterCounters);
    }
};

} // namespace testing
