// Downloads to files that run side by side over several kept-alive connections.
#pragma once

#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <variant>

namespace web {

/// Which answers a download stores (FileDownloader.h).
enum class StoreRule {
    ByTarget,    ///< DownloadToFile: the target's extension decides
    PictureOnly, ///< DownloadPictureToFile: a recognised picture only, whatever the target
    AsSent,      ///< DownloadAsSentToFile: any answer, whatever the target
};

/// Downloads with the rules of DownloadToFile, up to `connections` of them in flight at once, on
/// the calling thread's client and event loop (no thread of their own). Results are reported
/// through each download's callback as the answers come.
///
/// A queue can lend the connections it leaves idle to the queue that runs after it, whose first
/// downloads then go out early, no more of them than its connections; their answers wait in
/// memory, neither stored nor reported, until that queue runs. The two together keep within the
/// lender's connections.
class DownloadQueue {
public:
    /// Receives DownloadToFile's result once the file is stored or the download gave up.
    using Ended = std::function<void(const QString& result)>;

    /// connections below 1 count as 1, which keeps the downloads strictly one after the other.
    explicit DownloadQueue(int connections);
    ~DownloadQueue();
    DownloadQueue(const DownloadQueue&) = delete;
    DownloadQueue& operator=(const DownloadQueue&) = delete;

    /// Queues a download of address to target; ended is called from run().
    void add(const QString& address, const QString& target, StoreRule rule, Ended ended);

    /// For an ended callback: work that waits for the network itself (blocking calls) runs next,
    /// alone: once the downloads in flight have ended, those lent connections included, and
    /// before any queued download starts.
    void runNext(std::function<void()> work);

    /// Runs the queue in a local event loop until every download and every piece of work has
    /// ended, including those queued meanwhile. The downloads that went out early are stored and
    /// reported first, in the order they ended.
    void run();

    /// While this queue runs, a connection it has no queued download for starts next's first
    /// queued download (next has not run yet); null stops lending, and so does the end of either
    /// queue.
    void lendIdleConnectionsTo(DownloadQueue* next);

private:
    struct Download {
        QString address;
        QString target;
        StoreRule rule;
        Ended ended;
    };
    using Item = std::variant<Download, std::function<void()>>;

    void pump();
    /// Starts up to slots of the queued downloads before the queue runs.
    void startEarly(int slots);
    void start(Download download);
    /// Stores and reports an ended download: now while the queue runs, else when it runs.
    void end(std::function<void()> report);

    int m_connections;
    int m_inFlight = 0;
    std::deque<Item> m_queue;
    std::deque<std::function<void()>> m_endedEarly; ///< reports waiting for run()
    bool m_running = false;
    bool m_working = false; ///< in a piece of work, which must have the network to itself
    DownloadQueue* m_borrower = nullptr;
    DownloadQueue* m_lender = nullptr;
    QObject m_owner; ///< parent of the requests under way
    std::function<void()> m_quit;
};

} // namespace web
