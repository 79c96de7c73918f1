// A front end for a command on a worker thread: every call crosses to the thread of the front end
// that shows it.
#pragma once

#include "app/Frontend.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

class QObject;

namespace app {

/// Passes every call to target on the thread of context; both outlive the relay. Progress,
/// notes, counts, selections and failures go without waiting; messages, questions and file
/// dialogs wait for the user there, until abandon(): a question then answers Cancel and a file
/// dialog "". Stop requests are read here, from any thread.
class FrontendRelay : public Frontend {
public:
    FrontendRelay(Frontend& target, QObject& context);

    void setProgress(const QString& text) override;
    void setNote(const QString& text) override;
    void setCounter(const QString& text) override;
    void setProgressCount(int done, int total) override;
    void setPictureCount(int done, int total) override;
    void showMessage(const QString& text) override;
    bool askOkCancel(const QString& text) override;
    QString chooseFile(const FileRequest& request) override;
    void selectEntry(int index) override;
    void reportFailure(const QString& entry, const QString& reason) override;
    void setBusy(Command command, bool busy) override;
    void openInBrowser(const QString& address) override;
    bool stopRequested() override { return m_stopRequested; }

    /// Asks the command to stop; safe from any thread.
    void requestStop() { m_stopRequested = true; }
    /// Ends every wait for an answer, now and later, with nothing answered; safe from any thread.
    void abandon();

private:
    template <typename Call> void post(Call call);
    template <typename Answer, typename Call> Answer ask(Call call);

    Frontend& m_target;
    QObject& m_context;
    std::atomic<bool> m_stopRequested{false};
    std::mutex m_mutex;
    std::condition_variable m_answered; ///< an answer came or the waits were abandoned
    bool m_abandoned = false;
};

} // namespace app
