// Telling the user about a wait that lasts, so a slow answer is never silence.
#include "web/WaitNotes.h"

#include <QMutex>
#include <atomic>

namespace web {

namespace {

// Guards waitReporter, which SetWaitReporter replaces and each watch's timeout and destructor
// read.
QMutex reporterMutex;
WaitReporter waitReporter;
// Read once per watch, when its timer starts, so a new delay only reaches watches made afterwards.
std::atomic<std::chrono::milliseconds::rep> noteDelayMs{2000};

// Hands back a copy so the reporter runs with the lock released; a reporter that calls
// SetWaitReporter would otherwise deadlock.
WaitReporter CurrentReporter() {
    const QMutexLocker lock(&reporterMutex);
    return waitReporter;
}

} // namespace

void SetWaitReporter(WaitReporter reporter) {
    const QMutexLocker lock(&reporterMutex);
    waitReporter = std::move(reporter);
}

void SetWaitNoteDelay(std::chrono::milliseconds delay) {
    noteDelayMs = delay.count();
}

WaitWatch::WaitWatch(const QUrl& address, int attempt, std::chrono::milliseconds limit)
    : m_note{address, attempt, limit, false} {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        if (const WaitReporter report = CurrentReporter()) {
            // Set before the first report so the destructor sends an end note only when a first
            // note went out.
            m_reported = true;
            report(m_note);
        }
    });
    m_timer.start(std::chrono::milliseconds(noteDelayMs.load()));
}

WaitWatch::~WaitWatch() {
    if (m_reported) {
        if (const WaitReporter report = CurrentReporter()) {
            m_note.ended = true;
            report(m_note);
        }
    }
}

} // namespace web
