// GETs sent ahead of the blocking reads that want them.
#include "web/ReadAhead.h"

#include "web/Log.h"
#include "web/PendingGet.h"

#include <algorithm>
#include <numeric>

namespace web {

ReadAhead::ReadAhead() = default;
ReadAhead::~ReadAhead() = default;

void ReadAhead::send(const QUrl& url, std::chrono::milliseconds limit,
                     const std::function<void(const Attempt&)>& onEnd) {
    // Room is made before adding: with 32 held, the oldest goes, leaving 31, and the push brings
    // it back to 32. Bytes count only answers that have ended, so a GET still under way never
    // causes an eviction by its size.
    while (!m_sent.empty() && (m_sent.size() >= MaxHeld || heldBytes() > MaxHeldBytes)) {
        abandonOldest();
    }
    // Two attempts, each with limit, as GetTwice makes them; the set owns the GET through its
    // unique_ptr, and it has no Qt parent.
    auto get = std::make_unique<PendingGet>(url, limit, 2);
    PendingGet* sent = get.get();
    if (onEnd) {
        // sent is the context, so this connection goes away when the GET is deleted, whether it
        // was taken or abandoned.
        QObject::connect(sent, &PendingGet::ended, sent, [sent, onEnd] { onEnd(sent->attempt()); });
    }
    // Queued: a read the call makes may take this very GET, which must not go inside its signal.
    QObject::connect(
        sent, &PendingGet::ended, &m_context,
        [this] {
            if (m_whenSettled && settled()) {
                const std::function<void()> call = m_whenSettled; // which may replace it
                call();
            }
        },
        Qt::QueuedConnection);
    m_sent.push_back({url, std::move(get)});
}

Attempt ReadAhead::getTwice(const QUrl& url, std::chrono::milliseconds limit) {
    // The first match is the oldest GET of that url; a second one sent for the same url waits for
    // a later read.
    const auto found = std::find_if(m_sent.begin(), m_sent.end(),
                                    [&](const Sent& sent) { return sent.url == url; });
    if (found == m_sent.end()) {
        return GetTwice(url, limit);
    }
    // The GET is moved out before erase, which would otherwise destroy it; this local pointer
    // deletes it once AwaitEnd has returned its outcome.
    const std::unique_ptr<PendingGet> get = std::move(found->get);
    m_sent.erase(found);
    return AwaitEnd(*get);
}

bool ReadAhead::settled() const {
    // m_abandonedAny is never cleared, so once a GET has been dropped the set never counts as
    // settled again and the whenSettled callback no longer runs.
    return !m_abandonedAny && std::all_of(m_sent.begin(), m_sent.end(),
                                          [](const Sent& sent) { return sent.get->hasEnded(); });
}

void ReadAhead::whenSettled(std::function<void()> whenSettled) {
    m_whenSettled = std::move(whenSettled);
}

void ReadAhead::abandonOldest() {
    qCWarning(lcWeb).noquote() << "abandoned the early request of" << m_sent.front().url.toString()
                               << "- no read took it";
    m_sent.erase(m_sent.begin());
    // Erasing deletes the PendingGet, so its onEnd is not called afterwards.
    m_abandonedAny = true;
}

qint64 ReadAhead::heldBytes() const {
    return std::accumulate(
        m_sent.begin(), m_sent.end(), qint64(0), [](qint64 sum, const Sent& sent) {
            return sum + (sent.get->hasEnded() ? sent.get->attempt().body.size() : 0);
        });
}

} // namespace web
