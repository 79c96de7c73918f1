// The HTTP client shared by the fetcher and the downloader: one per thread, its proxy and the
// per-attempt wait limits.
#include "web/Network.h"

#include "web/WaitNotes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QThreadStorage>
#include <QTimer>
#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

namespace web {

namespace {

std::atomic<std::chrono::milliseconds::rep> shortWaitMs{5000};
std::atomic<std::chrono::milliseconds::rep> longWaitMs{60000};
std::atomic<bool> explicitProxy{false};

} // namespace

WaitLimits CurrentWaitLimits() {
    return {std::chrono::milliseconds(shortWaitMs.load()),
            std::chrono::milliseconds(longWaitMs.load())};
}

void SetWaitLimits(const WaitLimits& limits) {
    shortWaitMs = limits.shortWait.count();
    longWaitMs = limits.longWait.count();
}

std::chrono::milliseconds LimitOf(WaitMode waitMode) {
    const WaitLimits limits = CurrentWaitLimits();
    return waitMode == WaitMode::Short ? limits.shortWait : limits.longWait;
}

void UseProxy(const QUrl& proxy) {
    explicitProxy = !proxy.isEmpty();
    if (!explicitProxy) {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        return;
    }
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host(),
                                                     static_cast<quint16>(proxy.port(80))));
}

namespace {

// Owns each thread's client and deletes it when its thread ends.
QThreadStorage<QNetworkAccessManager*>& Clients() {
    static QThreadStorage<QNetworkAccessManager*> clients;
    return clients;
}

// Qt cleans the application thread's storage only after the application object has shut its event
// loop down, too late for a client to wind up requests given up on (what they hold leaks): this
// client goes as the application object starts to go.
void DeleteApplicationThreadClient() {
    Clients().setLocalData(nullptr);
}

bool IsApplicationThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && application->thread() == QThread::currentThread();
}

} // namespace

QNetworkAccessManager& Client() {
    QThreadStorage<QNetworkAccessManager*>& clients = Clients();
    if (!clients.hasLocalData()) {
        if (!explicitProxy) {
            QNetworkProxyFactory::setUseSystemConfiguration(true); // honours http_proxy
        }
        auto* client = new QNetworkAccessManager;
        client->setCookieJar(nullptr);
        clients.setLocalData(client);
        if (IsApplicationThread()) {
            qAddPostRoutine(DeleteApplicationThreadClient);
        }
    }
    return *clients.localData();
}

Shortfall Attempt::shortfall() const {
    if (refusal != Shortfall::None) {
        return refusal;
    }
    if (!complete) {
        return Shortfall::NoAnswer;
    }
    if (transportError) {
        return Shortfall::ConnectionFailed;
    }
    return body.isEmpty() ? Shortfall::EmptyAnswer : Shortfall::None;
}

QString Attempt::shortfallText() const {
    switch (shortfall()) {
    case Shortfall::None:
        return {};
    case Shortfall::NoAnswer:
        return u"no answer in time"_s;
    case Shortfall::EmptyAnswer:
        return u"an empty answer"_s;
    case Shortfall::ConnectionFailed:
    case Shortfall::TooLarge:
    case Shortfall::NotHttp:
        break;
    }
    return errorText.isEmpty() ? u"the connection failed"_s : errorText;
}

bool IsHttpAddress(const QUrl& url) {
    return url.isValid() && url.scheme().compare(u"http"_s, Qt::CaseInsensitive) == 0;
}

Attempt GetOnce(const QUrl& url, std::chrono::milliseconds limit, int attemptNumber) {
    Attempt attempt;
    if (!IsHttpAddress(url)) {
        attempt.complete = true;
        attempt.transportError = true;
        attempt.refusal = Shortfall::NotHttp;
        attempt.errorText = u"not an http address"_s;
        return attempt;
    }
    QNetworkRequest request(url);
    // Every hop is checked before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    // No state between calls: nothing from a cache, no cookies kept or sent.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    const std::unique_ptr<QNetworkReply> reply(Client().get(request));
    bool refusedRedirect = false;
    QObject::connect(reply.get(), &QNetworkReply::redirected, reply.get(), [&](const QUrl& to) {
        if (IsHttpAddress(to)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            refusedRedirect = true;
            reply->abort();
        }
    });
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [&](qint64 received, qint64 total) {
                         if (!tooLarge && (received > MaxAnswerBytes || total > MaxAnswerBytes)) {
                             tooLarge = true;
                             reply->abort();
                         }
                     });
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(limit);
    if (!reply->isFinished()) {
        const WaitWatch watch(url, attemptNumber, limit);
        loop.exec();
    }

    attempt.complete = reply->isFinished();
    if (attempt.complete) {
        // An error status is an answer like any other. Qt numbers the errors of the connection
        // and the proxy below 200: with a status they mean the body was cut off.
        const QNetworkReply::NetworkError error = reply->error();
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        attempt.transportError = error != QNetworkReply::NoError &&
                                 (!answered || error < QNetworkReply::ContentAccessDenied);
        // A refusal is a failed connection, even when the whole answer had come already.
        if (refusedRedirect) {
            attempt.transportError = true;
            attempt.refusal = Shortfall::NotHttp;
            attempt.errorText = u"redirected to an address that is not http"_s;
        } else if (tooLarge) {
            attempt.transportError = true;
            attempt.refusal = Shortfall::TooLarge;
            attempt.errorText = u"an answer larger than %1 bytes"_s.arg(MaxAnswerBytes);
        } else {
            attempt.errorText = reply->errorString();
            attempt.body = reply->readAll();
        }
        attempt.finalUrl = reply->url();
        attempt.contentType = reply->rawHeader("Content-Type");
    } else {
        reply->abort();
    }
    return attempt;
}

Attempt GetTwice(const QUrl& url, std::chrono::milliseconds limit) {
    Attempt attempt = GetOnce(url, limit);
    return attempt.complete ? attempt : GetOnce(url, limit, 2);
}

} // namespace web
