// Downloads to files that run side by side over several kept-alive connections.
#include "web/DownloadQueue.h"

#include "web/FileDownloader.h"
#include "web/Log.h"
#include "web/Network.h"
#include "web/PendingGet.h"
#include "web/WholeFile.h"

#include <QEventLoop>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace web {

namespace {

bool StoresAnyAnswer(const QString& target, StoreRule rule) {
    return rule == StoreRule::AsSent ||
           (rule == StoreRule::ByTarget &&
            (target.endsWith(u".tbi"_s) || target.endsWith(u".exe"_s) ||
             target.endsWith(u".rar"_s)));
}

// The address without its query and without anything from "_.web" on.
QString RequestedAddress(const QString& address) {
    QString requested = address;
    for (const QString& cut : {u"?"_s, u"_.web"_s}) {
        const qsizetype at = requested.indexOf(cut);
        if (at >= 0) {
            requested.truncate(at);
        }
    }
    return requested;
}

// Stores what the attempts brought by the target's rule; the result of DownloadToFile.
QString Store(const QString& requested, const QString& target, StoreRule rule,
              const Attempt& attempt) {
    if (attempt.shortfall() != Shortfall::None) {
        qCWarning(lcWeb).noquote()
            << "gave up downloading" << requested << "-" << attempt.shortfallText();
        return {};
    }
    // What is stored as sent is not checked by its content: an error page must not pass for it
    // (and be kept, so that it is never fetched again).
    if (rule == StoreRule::AsSent && (attempt.status < 200 || attempt.status > 299)) {
        qCWarning(lcWeb).noquote()
            << "did not store" << requested << "- HTTP status" << attempt.status;
        return {};
    }
    QString result;
    QString path = target;
    if (StoresAnyAnswer(target, rule)) {
        result = u"1"_s;
    } else {
        result = PictureType(attempt.body);
        if (result.isEmpty()) {
            qCWarning(lcWeb).noquote() << "did not store" << requested << "- not a picture";
            return {};
        }
        path = WithPictureExtension(target, result);
    }
    // A picture is fetched again by the next run; a flush per file would cost more than it.
    return WriteWholeFile(path, attempt.body, DiskSync::Skip) ? result : QString();
}

} // namespace

DownloadQueue::DownloadQueue(int connections) : m_connections(qMax(1, connections)) {}

DownloadQueue::~DownloadQueue() {
    lendIdleConnectionsTo(nullptr);
    if (m_lender) {
        m_lender->m_borrower = nullptr;
    }
}

void DownloadQueue::add(const QString& address, const QString& target, StoreRule rule,
                        Ended ended) {
    m_queue.emplace_back(Download{address, target, rule, std::move(ended)});
}

void DownloadQueue::runNext(std::function<void()> work) {
    m_queue.emplace_front(std::move(work));
}

void DownloadQueue::run() {
    QEventLoop loop;
    m_quit = [&loop] { loop.quit(); };
    m_running = true;
    while (!m_endedEarly.empty()) {
        const std::function<void()> report = std::move(m_endedEarly.front());
        m_endedEarly.pop_front();
        report();
    }
    pump();
    if (m_running) {
        loop.exec();
    }
    m_quit = nullptr;
}

void DownloadQueue::lendIdleConnectionsTo(DownloadQueue* next) {
    if (m_borrower) {
        m_borrower->m_lender = nullptr;
    }
    m_borrower = next;
    if (m_borrower) {
        m_borrower->m_lender = this;
        pump();
    }
}

void DownloadQueue::pump() {
    if (!m_running || m_working) {
        return;
    }
    while (!m_queue.empty()) {
        if (auto* work = std::get_if<std::function<void()>>(&m_queue.front())) {
            // Alone: the next queue's early downloads end too.
            if (m_inFlight > 0 || (m_borrower && m_borrower->m_inFlight > 0)) {
                return;
            }
            const std::function<void()> next = std::move(*work);
            m_queue.pop_front();
            m_working = true;
            next();
            m_working = false;
            continue;
        }
        if (m_inFlight >= m_connections) {
            return;
        }
        Download download = std::get<Download>(std::move(m_queue.front()));
        m_queue.pop_front();
        start(std::move(download));
    }
    if (m_borrower) {
        m_borrower->startEarly(m_connections - m_inFlight - m_borrower->m_inFlight);
    }
    if (m_inFlight == 0) {
        // Ended: no more lending, whatever still comes before the loop returns.
        m_running = false;
        m_quit();
    }
}

void DownloadQueue::startEarly(int slots) {
    // The answers wait in memory: no more of them than connections.
    const int most =
        std::min(m_inFlight + slots, m_connections - static_cast<int>(m_endedEarly.size()));
    while (m_inFlight < most && !m_queue.empty()) {
        Download* download = std::get_if<Download>(&m_queue.front());
        if (!download) {
            return;
        }
        Download early = std::move(*download);
        m_queue.pop_front();
        start(std::move(early));
    }
}

void DownloadQueue::start(Download download) {
    if (!download.address.startsWith(u"http://"_s)) {
        end([download] { download.ended(QString()); });
        return;
    }
    const QString requested = RequestedAddress(download.address);
    auto* get = new PendingGet(QUrl(requested), CurrentWaitLimits().longWait, 2, &m_owner);
    ++m_inFlight;
    QObject::connect(get, &PendingGet::ended, &m_owner, [this, get, requested, download] {
        get->deleteLater();
        --m_inFlight;
        end([requested, download, attempt = get->takeAttempt()] {
            download.ended(Store(requested, download.target, download.rule, attempt));
        });
        if (m_running) {
            pump();
        } else if (m_lender) {
            m_lender->pump(); // the connection is free again
        }
    });
}

void DownloadQueue::end(std::function<void()> report) {
    if (m_running) {
        report();
    } else {
        m_endedEarly.push_back(std::move(report));
    }
}

} // namespace web
