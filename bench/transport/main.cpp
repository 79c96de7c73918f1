// Replays a list of addresses one after another through an HTTP proxy on a worker thread, with one
// of three means, and prints what the replay cost the process:
//   qt        QNetworkAccessManager, each answer awaited in a local event loop (its own HTTP
//   thread) qt-sync   QNetworkAccessManager with synchronous requests, blocking the worker fetcher
//   the program's own fetcher (web::GetOnce), libcurl driven by the worker's event loop
// Output, one line: means requests body_bytes wall_s cpu_s voluntary_switches involuntary_switches
// (the body bytes tell that every means received the same answers).
#include "web/Network.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QThread>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// The body of the answer to url.
using Get = std::function<QByteArray(const QUrl& url)>;

QNetworkRequest RequestOf(const QUrl& url, bool synchronous) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::SynchronousRequestAttribute, synchronous);
    return request;
}

QByteArray QtGet(QNetworkAccessManager& client, const QUrl& url) {
    const std::unique_ptr<QNetworkReply> reply(client.get(RequestOf(url, false)));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return reply->readAll();
}

QByteArray QtSyncGet(QNetworkAccessManager& client, const QUrl& url) {
    const std::unique_ptr<QNetworkReply> reply(client.get(RequestOf(url, true)));
    return reply->readAll();
}

QByteArray FetcherGet(const QUrl& url) {
    return web::GetOnce(url, std::chrono::seconds(60)).body;
}

struct Cost {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    long voluntarySwitches = 0;
    long involuntarySwitches = 0;
};

Cost ProcessCost() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Cost cost;
    cost.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    cost.voluntarySwitches = usage.ru_nvcsw;
    cost.involuntarySwitches = usage.ru_nivcsw;
    return cost;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4 ||
        !QStringList{u"qt"_s, u"qt-sync"_s, u"fetcher"_s}.contains(arguments[1])) {
        std::fputs("usage: quillory-transport-bench qt|qt-sync|fetcher URL_FILE PROXY\n", stderr);
        return 2;
    }
    const QString means = arguments[1];
    QFile list(arguments[2]);
    if (!list.open(QIODevice::ReadOnly)) {
        std::fputs("cannot read the address list\n", stderr);
        return 2;
    }
    QList<QUrl> urls;
    for (const QByteArray& line : list.readAll().split('\n')) {
        if (!line.trimmed().isEmpty()) {
            urls.append(QUrl::fromEncoded(line.trimmed()));
        }
    }
    const QUrl proxy(arguments[3]);
    web::UseProxy(proxy);

    qint64 bodyBytes = 0;
    Cost spent;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        QNetworkAccessManager client;
        Get get = FetcherGet;
        if (means == u"qt"_s) {
            get = [&client](const QUrl& url) { return QtGet(client, url); };
        } else if (means == u"qt-sync"_s) {
            get = [&client](const QUrl& url) { return QtSyncGet(client, url); };
        }
        const Cost before = ProcessCost();
        QElapsedTimer clock;
        clock.start();
        for (const QUrl& url : urls) {
            bodyBytes += get(url).size();
        }
        const Cost after = ProcessCost();
        spent = {static_cast<double>(clock.nsecsElapsed()) / 1e9,
                 after.cpuSeconds - before.cpuSeconds,
                 after.voluntarySwitches - before.voluntarySwitches,
                 after.involuntarySwitches - before.involuntarySwitches};
        web::DeleteClient();
    }));
    worker->start();
    worker->wait();
    std::printf("%s %lld %lld %.3f %.3f %ld %ld\n", qPrintable(means),
                static_cast<long long>(urls.size()), static_cast<long long>(bodyBytes),
                spent.wallSeconds, spent.cpuSeconds, spent.voluntarySwitches,
                spent.involuntarySwitches);
    return 0;
}
