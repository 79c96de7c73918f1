// Parvel's HTTP GET: two attempts, each waited for on a monotonic clock on the upgrade's thread.
#include "updater/Fetch.h"

#include "updater/StopRequest.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

std::atomic<std::chrono::milliseconds::rep> shortWaitMs{5000};
std::atomic<std::chrono::milliseconds::rep> longWaitMs{60000};
std::atomic<std::chrono::milliseconds::rep> programExitMs{30000};

// What the network layer may hold of a body before it is written on.
constexpr qint64 BufferBytes = 256 * 1024;

// How soon a download notices that it was asked to stop.
constexpr std::chrono::milliseconds StopCheckInterval{100};

struct Attempt {
    bool answered = false; ///< an answer came in time (or the body was refused)
    bool taken = false;    ///< an HTTP answer with a body of an allowed size, all of it in sink
};

Attempt GetOnce(QNetworkAccessManager& client, const QUrl& url, std::chrono::milliseconds limit,
                QIODevice& sink) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    const std::unique_ptr<QNetworkReply> reply(client.get(request));
    reply->setReadBufferSize(BufferBytes);
    qint64 received = 0;
    bool refused = false;
    const auto drain = [&] {
        while (!refused && reply->bytesAvailable() > 0) {
            const QByteArray piece = reply->read(BufferBytes);
            received += piece.size();
            refused = received > MaxDownloadBytes || sink.write(piece) != piece.size();
        }
        if (refused) {
            reply->abort();
        }
    };
    QEventLoop loop;
    QTimer timer; // Qt's timers run on the monotonic clock
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, drain);
    QTimer stopWatch;
    QObject::connect(&stopWatch, &QTimer::timeout, &loop, [&loop] {
        if (StopRequested()) {
            loop.quit();
        }
    });
    timer.start(limit);
    stopWatch.start(StopCheckInterval);
    loop.exec();
    if (!reply->isFinished()) {
        reply->abort();
        return {};
    }
    drain();
    // Any HTTP status is an answer; a failed connection or a refused body is not taken.
    const bool httpAnswer = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    return {true, httpAnswer && !refused && received > 0 &&
                      reply->error() != QNetworkReply::OperationCanceledError};
}

// restart empties sink before each attempt; false when it cannot.
bool FetchInto(const QString& address, std::chrono::milliseconds limit, QIODevice& sink,
               const std::function<bool()>& restart) {
    const QUrl url(address);
    if (!address.startsWith(u"http://"_s) || !url.isValid() || url.scheme() != u"http"_s) {
        return false;
    }
    QNetworkAccessManager client;
    Attempt attempt;
    for (int tries = 0; tries < 2 && !attempt.answered && !StopRequested(); ++tries) {
        if (!restart()) {
            return false;
        }
        attempt = GetOnce(client, url, limit, sink);
    }
    return attempt.taken;
}

} // namespace

WaitLimits CurrentWaitLimits() {
    return {std::chrono::milliseconds(shortWaitMs.load()),
            std::chrono::milliseconds(longWaitMs.load()),
            std::chrono::milliseconds(programExitMs.load())};
}

void SetWaitLimits(const WaitLimits& limits) {
    shortWaitMs = limits.shortWait.count();
    longWaitMs = limits.longWait.count();
    programExitMs = limits.programExit.count();
}

std::optional<QByteArray> Fetch(const QString& address, std::chrono::milliseconds limit) {
    QByteArray body;
    QBuffer sink(&body);
    const bool taken = FetchInto(address, limit, sink, [&] {
        sink.close();
        body.clear();
        return sink.open(QIODevice::WriteOnly);
    });
    return taken ? std::optional(body) : std::nullopt;
}

bool FetchToFile(const QString& address, const QString& path, std::chrono::milliseconds limit) {
    QFile sink(path);
    return FetchInto(address, limit, sink, [&] {
        sink.close();
        return sink.open(QIODevice::WriteOnly | QIODevice::Truncate);
    });
}

} // namespace updater
