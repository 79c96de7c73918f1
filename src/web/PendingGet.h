// A GET under way on the calling thread's client, for callers that keep several going at once.
#pragma once

#include "web/Network.h"

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <memory>

namespace web {

class GetAttempt;
class WaitWatch;

/// Up to `attempts` GET attempts at url, each with limit, the next one only when an attempt ran
/// out of time; the first goes out at construction. ended() is emitted once, from the event
/// loop, with attempt() then final. Address and answer rules are those of GetOnce. Delete it
/// with deleteLater from a slot of ended(), or wait for the signal in a local event loop.
class PendingGet : public QObject {
    Q_OBJECT

public:
    PendingGet(const QUrl& url, std::chrono::milliseconds limit, int attempts,
               QObject* parent = nullptr);
    ~PendingGet() override;

    bool hasEnded() const { return m_ended; }
    /// The last attempt; final once hasEnded().
    const Attempt& attempt() const { return m_attempt; }
    Attempt takeAttempt() { return std::move(m_attempt); }

Q_SIGNALS:
    void ended();

private:
    void start();
    void answered(Attempt attempt);
    void timedOut();
    void end();

    QUrl m_url;
    std::chrono::milliseconds m_limit;
    int m_attempts;
    int m_attemptNumber = 0;
    std::unique_ptr<GetAttempt> m_get;
    std::unique_ptr<WaitWatch> m_watch;
    QTimer m_timer;
    bool m_ended = false;
    Attempt m_attempt;
};

} // namespace web
