// Parvel's HTTP GET: two attempts, each waited for on a monotonic clock while the window paints.
#include "updater/Fetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

std::atomic<std::chrono::milliseconds::rep> shortWaitMs{5000};
std::atomic<std::chrono::milliseconds::rep> longWaitMs{60000};

struct Attempt {
    bool answered = false;
    std::optional<QByteArray> body;
};

Attempt GetOnce(QNetworkAccessManager& client, const QUrl& url, std::chrono::milliseconds limit) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    const std::unique_ptr<QNetworkReply> reply(client.get(request));
    QEventLoop loop;
    QTimer timer; // Qt's timers run on the monotonic clock
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [&reply](qint64 received, qint64) {
                         if (received > MaxDownloadBytes) {
                             reply->abort();
                         }
                     });
    timer.start(limit);
    loop.exec();
    if (!reply->isFinished()) {
        reply->abort();
        return {};
    }
    Attempt attempt{true, std::nullopt};
    // Any HTTP status is an answer; a failed connection or a refused size is not.
    const bool httpAnswer = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (httpAnswer && reply->error() != QNetworkReply::OperationCanceledError) {
        const QByteArray body = reply->readAll();
        if (!body.isEmpty() && body.size() <= MaxDownloadBytes) {
            attempt.body = body;
        }
    }
    return attempt;
}

} // namespace

WaitLimits CurrentWaitLimits() {
    return {std::chrono::milliseconds(shortWaitMs.load()),
            std::chrono::milliseconds(longWaitMs.load())};
}

void SetWaitLimits(const WaitLimits& limits) {
    shortWaitMs = limits.shortWait.count();
    longWaitMs = limits.longWait.count();
}

std::optional<QByteArray> Fetch(const QString& address, std::chrono::milliseconds limit) {
    const QUrl url(address);
    if (!address.startsWith(u"http://"_s) || !url.isValid() || url.scheme() != u"http"_s) {
        return std::nullopt;
    }
    QNetworkAccessManager client;
    Attempt attempt = GetOnce(client, url, limit);
    if (!attempt.answered) {
        attempt = GetOnce(client, url, limit);
    }
    return attempt.body;
}

} // namespace updater
