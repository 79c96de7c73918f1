// Telling the user about a wait that lasts, so a slow answer is never silence.
#pragma once

#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>

namespace web {

/// A wait that has lasted: what is awaited, which of the two attempts, and its limit.
struct WaitNote {
    QUrl address;
    int attempt = 1;
    std::chrono::milliseconds limit{};
    bool ended = false; ///< the wait is over: answered, failed or out of time
};

/// Receives a note once a wait has lasted the note delay, and one more when it ends.
using WaitReporter = std::function<void(const WaitNote& note)>;

/// The reporter every wait tells; none by default.
void SetWaitReporter(WaitReporter reporter);

/// How long a wait lasts before it is reported: two seconds; tests shorten it.
void SetWaitNoteDelay(std::chrono::milliseconds delay);

/// While it lives, reports the wait for address once it has lasted the note delay, and its end.
/// The report comes from the event loop the waiting runs.
class WaitWatch {
public:
    WaitWatch(const QUrl& address, int attempt, std::chrono::milliseconds limit);
    ~WaitWatch();
    WaitWatch(const WaitWatch&) = delete;
    WaitWatch& operator=(const WaitWatch&) = delete;

private:
    WaitNote m_note;
    QTimer m_timer;
    bool m_reported = false;
};

} // namespace web
