// The HTTP client shared by the fetcher and the downloader: one per thread, its proxy and the
// per-attempt wait limits.
#include "web/Network.h"

#include "web/HttpClient.h"
#include "web/Log.h"
#include "web/PendingGet.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutex>
#include <QNetworkProxy>
#include <QThread>
#include <QThreadStorage>
#include <atomic>

using namespace Qt::StringLiterals;

namespace web {

namespace {

std::atomic<std::chrono::milliseconds::rep> shortWaitMs{5000};
std::atomic<std::chrono::milliseconds::rep> longWaitMs{60000};

QMutex proxyMutex;
QUrl explicitProxy; // guarded by proxyMutex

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
    {
        const QMutexLocker locker(&proxyMutex);
        explicitProxy = proxy;
    }
    // Also the application's proxy, which the check of --proxy reaches for.
    QNetworkProxy::setApplicationProxy(proxy.isEmpty()
                                           ? QNetworkProxy(QNetworkProxy::DefaultProxy)
                                           : QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host(),
                                                           static_cast<quint16>(proxy.port(80))));
}

QUrl ProxyFor(const QUrl& url) {
    {
        const QMutexLocker locker(&proxyMutex);
        if (!explicitProxy.isEmpty()) {
            return explicitProxy;
        }
    }
    for (const QNetworkProxy& proxy :
         QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url))) {
        if (proxy.type() == QNetworkProxy::HttpProxy) {
            QUrl address;
            address.setScheme(u"http"_s);
            address.setHost(proxy.hostName());
            address.setPort(proxy.port());
            return address;
        }
    }
    return {};
}

namespace {

// Owns each thread's client and deletes it when its thread ends.
QThreadStorage<HttpClient*>& Clients() {
    static QThreadStorage<HttpClient*> clients;
    return clients;
}

bool IsApplicationThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && application->thread() == QThread::currentThread();
}

} // namespace

HttpClient& Client() {
    QThreadStorage<HttpClient*>& clients = Clients();
    if (!clients.hasLocalData()) {
        clients.setLocalData(new HttpClient);
        if (IsApplicationThread()) {
            // Qt cleans the application thread's storage only after the application object has
            // shut its event loop down, too late for the client's socket notifiers: this client
            // goes as the application object starts to go.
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
