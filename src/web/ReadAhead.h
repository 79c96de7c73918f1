// GETs sent ahead of the blocking reads that want them.
#pragma once

#include "web/Network.h"

#include <QObject>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace web {

class PendingGet;

/// GETs sent ahead of the blocking reads that want them, so that reads which do not depend on
/// each other wait for their answers at the same time while the code reading them stays one step
/// after the other. A read given the set (getTwice) takes the outcome of the GET of its address
/// instead of sending its own; each GET serves one read. The GETs no read took are abandoned
/// with the set, or when it would hold more than MaxHeld of them or more than MaxHeldBytes of
/// answers, the oldest first.
class ReadAhead {
public:
    /// Far more than the reads that run ahead of one another ever send.
    static constexpr std::size_t MaxHeld = 32;
    /// The answers that came and wait for their read, far more than a product's pages; a GET
    /// still under way may bring up to MaxAnswerBytes more.
    static constexpr qint64 MaxHeldBytes = 8 * 1024 * 1024;

    ReadAhead();
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    /// Sends a GET of url now with the rules of GetTwice. onEnd, when given, is called with its
    /// outcome as it ends, taken or not, from the event loop of whatever waits.
    void send(const QUrl& url, std::chrono::milliseconds limit,
              const std::function<void(const Attempt&)>& onEnd = {});

    /// The outcome of the GET of url sent earlier, now out of the set; GetTwice of url when there
    /// is none.
    Attempt getTwice(const QUrl& url, std::chrono::milliseconds limit);

    /// Whether every GET sent has ended and is still held (none was abandoned): then a read that
    /// takes only GETs sent does not wait.
    bool settled() const;

    /// Calls whenSettled (when not empty) from the event loop soon after a GET has ended and left
    /// the set settled, once the callbacks of its end have sent what they send.
    void whenSettled(std::function<void()> whenSettled);

private:
    struct Sent {
        QUrl url;
        std::unique_ptr<PendingGet> get;
    };
    void abandonOldest();
    qint64 heldBytes() const;

    std::vector<Sent> m_sent;
    std::function<void()> m_whenSettled;
    bool m_abandonedAny = false;
    QObject m_context; ///< drops the settled calls still to come with the set
};

} // namespace web
