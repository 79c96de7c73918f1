// A GET under way on the calling thread's client, for callers that keep several going at once.
#include "web/PendingGet.h"

#include "web/GetAttempt.h"
#include "web/WaitNotes.h"

using namespace Qt::StringLiterals;

namespace web {

PendingGet::PendingGet(const QUrl& url, std::chrono::milliseconds limit, int attempts,
                       QObject* parent)
    : QObject(parent), m_url(url), m_limit(limit), m_attempts(attempts) {
    // Single-shot: start arms the timer again for each attempt, and end stops it.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PendingGet::timedOut);
    if (!IsHttpAddress(url)) {
        m_attempt.complete = true;
        m_attempt.transportError = true;
        m_attempt.refusal = Shortfall::NotHttp;
        m_attempt.errorText = u"not an http address"_s;
        // Signalled from the event loop, as every other end is.
        m_ended = true;
        QMetaObject::invokeMethod(this, &PendingGet::ended, Qt::QueuedConnection);
        return;
    }
    start();
}

PendingGet::~PendingGet() = default;

void PendingGet::start() {
    // Attempts count from 1: with attempts at 2, the first time-out restarts and the second ends.
    ++m_attemptNumber;
    m_get = std::make_unique<GetAttempt>(m_url,
                                         [this](Attempt attempt) { answered(std::move(attempt)); });
    m_timer.start(m_limit);
    m_watch = std::make_unique<WaitWatch>(m_url, m_attemptNumber, m_limit);
}

void PendingGet::answered(Attempt attempt) {
    m_attempt = std::move(attempt);
    end();
}

void PendingGet::timedOut() {
    // The attempt that ran out of time is destroyed before the next one is made, so only the
    // newest attempt is held.
    m_get.reset();
    m_watch.reset();
    if (m_attemptNumber < m_attempts) {
        start();
        return;
    }
    // After the last time-out the outcome is a default Attempt, whatever the timed-out attempts
    // had received.
    m_attempt = Attempt();
    end();
}

void PendingGet::end() {
    m_ended = true;
    m_timer.stop();
    m_watch.reset();
    Q_EMIT ended();
}

} // namespace web
