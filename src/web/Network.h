// The HTTP client shared by the fetcher and the downloader: one per thread, its proxy and the
// per-attempt wait limits.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>

namespace web {

class HttpClient;
class PendingGet;

/// Wait modes of a fetch: how long one attempt may wait for its answer.
enum class WaitMode { Long, Short };

struct WaitLimits {
    std::chrono::milliseconds shortWait{5000};
    std::chrono::milliseconds longWait{60000};
};

/// The limits every attempt uses; tests shorten them.
WaitLimits CurrentWaitLimits();
void SetWaitLimits(const WaitLimits& limits);
std::chrono::milliseconds LimitOf(WaitMode waitMode);

/// Sends every request through this HTTP proxy; an empty address goes back to the system's.
void UseProxy(const QUrl& proxy);
/// The HTTP proxy a request of url goes through: the one UseProxy set, otherwise the system's
/// (on Linux http_proxy and no_proxy); empty for none.
QUrl ProxyFor(const QUrl& url);

/// This thread's client.
HttpClient& Client();

/// Deletes this thread's client with its connections, abandoning requests still under way; a
/// thread that used the network calls it before it ends. The next Client() makes a new one.
void DeleteClient();

/// The largest answer taken: far above any item page, description or picture, and small enough
/// that a hostile answer cannot exhaust memory.
inline constexpr qint64 MaxAnswerBytes = 16 * 1024 * 1024;

/// True for an address whose scheme, as a URL parser reads it, is http. Nothing else is ever
/// requested: Qt would also open file: and data: addresses, and a page must not make the program
/// read local files.
bool IsHttpAddress(const QUrl& url);

/// Why a request brought nothing to read.
enum class Shortfall { None, NoAnswer, ConnectionFailed, EmptyAnswer, TooLarge, NotHttp };

/// Whether nothing came back at all: no answer within both waits, or a connection refused, to an
/// unknown host, or closed before the whole answer came.
inline bool IsUnanswered(Shortfall shortfall) {
    return shortfall == Shortfall::NoAnswer || shortfall == Shortfall::ConnectionFailed;
}

/// One GET attempt waited for in a local event loop of the calling thread (a command's worker,
/// never the window's thread). An address that is not http, a redirect to one, or an answer above
/// MaxAnswerBytes ends the attempt with a transport error.
struct Attempt {
    bool complete = false; ///< an answer (of any status) or a transport error arrived in time
    /// The connection failed (refused, reset, unknown host, closed before the whole body came);
    /// an HTTP error status is an answer, not a transport error.
    bool transportError = false;
    QString errorText;
    QByteArray body;
    QUrl finalUrl;          ///< where HTTP redirects led
    QByteArray contentType; ///< the answer's Content-Type header, as sent
    int status = 0;         ///< the HTTP status; 0 without an answer

    Shortfall refusal = Shortfall::None; ///< NotHttp or TooLarge when the program refused it

    /// Why the attempt brought no body to read; None when it did.
    Shortfall shortfall() const;
    /// The same in words for the log, with the transport's own error text; "" when it did.
    QString shortfallText() const;
};

/// A lasting wait is reported (WaitNotes.h) with the attempt's number.
Attempt GetOnce(const QUrl& url, std::chrono::milliseconds limit);

/// Two attempts of GetOnce with the same limit: the second only when the first ran out of time.
Attempt GetTwice(const QUrl& url, std::chrono::milliseconds limit);

/// The outcome of get once it has ended, waited for in a local event loop of the calling thread.
Attempt AwaitEnd(PendingGet& get);

} // namespace web
