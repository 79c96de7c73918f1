// A front end for a command on a worker thread.
#include "app/FrontendRelay.h"

#include <QObject>
#include <memory>
#include <optional>

namespace app {

FrontendRelay::FrontendRelay(Frontend& target, QObject& context)
    : m_target(target), m_context(context) {}

// The flag is set under the mutex before the wake-up, so a waiter in ask() cannot test its
// predicate, miss the flag and then sleep through the notify; every later ask() still posts its
// call but returns a default answer without waiting.
void FrontendRelay::abandon() {
    {
        const std::lock_guard lock(m_mutex);
        m_abandoned = true;
    }
    m_answered.notify_all();
}

// The call runs later in the event loop of context's thread, so everything it captures is copied,
// as each caller below does. target is held by reference, which holds because it outlives the
// relay.
template <typename Call> void FrontendRelay::post(Call call) {
    QMetaObject::invokeMethod(
        &m_context, [&target = m_target, call] { call(target); }, Qt::QueuedConnection);
}

// Not a blocking queued call: a window that goes away while a box waits must be able to release
// the command without answering.
template <typename Answer, typename Call> Answer FrontendRelay::ask(Call call) {
    // The answer slot is shared by the waiting thread and the posted call, so it stays alive when
    // abandon() lets this function return before the call has run.
    auto answer = std::make_shared<std::optional<Answer>>();
    post([this, answer, call](Frontend& target) {
        Answer given = call(target);
        {
            const std::lock_guard lock(m_mutex);
            *answer = std::move(given);
        }
        m_answered.notify_all();
    });
    std::unique_lock lock(m_mutex);
    // This wakes on an answer or on abandon(). After abandon(), value_or gives a default Answer:
    // false for a question and "" for a file dialog.
    m_answered.wait(lock, [&] { return answer->has_value() || m_abandoned; });
    return answer->value_or(Answer{});
}

// The calls from here on that only post return at once. Queued calls from one thread to one
// context run in the order they were posted, so the front end sees them in the command's order.
void FrontendRelay::setProgress(const QString& text) {
    post([text](Frontend& target) { target.setProgress(text); });
}

void FrontendRelay::setNote(const QString& text) {
    post([text](Frontend& target) { target.setNote(text); });
}

void FrontendRelay::setCounter(const QString& text) {
    post([text](Frontend& target) { target.setCounter(text); });
}

void FrontendRelay::setProgressCount(int done, int total) {
    post([done, total](Frontend& target) { target.setProgressCount(done, total); });
}

void FrontendRelay::setPictureCount(int done, int total) {
    post([done, total](Frontend& target) { target.setPictureCount(done, total); });
}

void FrontendRelay::showMessage(const QString& text) {
    // The command goes on once the user has read it, as it would beside the box.
    static_cast<void>(ask<bool>([text](Frontend& target) {
        target.showMessage(text);
        return true;
    }));
}

bool FrontendRelay::askOkCancel(const QString& text) {
    return ask<bool>([text](Frontend& target) { return target.askOkCancel(text); });
}

QString FrontendRelay::chooseFile(const FileRequest& request) {
    return ask<QString>([request](Frontend& target) { return target.chooseFile(request); });
}

void FrontendRelay::selectEntry(int index) {
    post([index](Frontend& target) { target.selectEntry(index); });
}

void FrontendRelay::reportFailure(const QString& entry, const QString& reason) {
    post([entry, reason](Frontend& target) { target.reportFailure(entry, reason); });
}

void FrontendRelay::setBusy(Command command, bool busy) {
    post([command, busy](Frontend& target) { target.setBusy(command, busy); });
}

void FrontendRelay::openInBrowser(const QString& address) {
    post([address](Frontend& target) { target.openInBrowser(address); });
}

} // namespace app
