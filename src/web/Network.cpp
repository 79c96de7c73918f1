// The HTTP client shared by the fetcher and the downloader: one per thread, its proxy and the
// per-attempt wait limits.
#include "web/Network.h"

#include "web/Log.h"
#include "web/PendingGet.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QThread>
#include <QThreadStorage>
#include <atomic>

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
            // Qt cleans the application thread's storage only after the application object has
            // shut its event loop down, too late for a client to wind up requests given up on
            // (what they hold leaks): this client goes as the application object starts to go.
            qAddPostRoutine(DeleteClient);
        }
    }
    return *clients.localData();
}

void DeleteClient() {
    Clients().setLocalData(nullptr);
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

// Waits in a local event loop of the calling thread, which is a command's own.
Attempt AwaitEnd(PendingGet& get) {
    if (!get.hasEnded()) {
        QEventLoop loop;
        QObject::connect(&get, &PendingGet::ended, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return get.takeAttempt();
}

namespace {

Attempt Await(const QUrl& url, std::chrono::milliseconds limit, int attempts) {
    PendingGet get(url, limit, attempts);
    return AwaitEnd(get);
}

} // namespace

Attempt GetOnce(const QUrl& url, std::chrono::milliseconds limit) {
    return Await(url, limit, 1);
}

Attempt GetTwice(const QUrl& url, std::chrono::milliseconds limit) {
    return Await(url, limit, 2);
}

} // namespace web
