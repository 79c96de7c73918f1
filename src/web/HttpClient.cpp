// This thread's HTTP client: libcurl's multi interface driven by the thread's own event loop, so a
// request is sent, received and ended on the thread that waits for it.
#include "web/HttpClient.h"

#include <QSocketNotifier>
#include <chrono>
#include <mutex>

namespace web {

// How often a socket that waits to be written is looked at besides its notifier.
constexpr std::chrono::milliseconds WriteCheckInterval{10};

// The notifiers of one socket, enabled for what curl waits for on it.
class HttpClient::SocketWatch {
public:
    SocketWatch(HttpClient& client, curl_socket_t socket)
        : m_read(static_cast<qintptr>(socket), QSocketNotifier::Read),
          m_write(static_cast<qintptr>(socket), QSocketNotifier::Write) {
        QObject::connect(&m_read, &QSocketNotifier::activated, &client,
                         [&client, socket] { client.act(socket, CURL_CSELECT_IN); });
        QObject::connect(&m_write, &QSocketNotifier::activated, &client,
                         [&client, socket] { client.act(socket, CURL_CSELECT_OUT); });
        // Windows signals a refused connection through a notice that is not always posted when
        // the refusal came before the notifier was set (seen under wine); curl then looks itself.
        QObject::connect(&m_writeCheck, &QTimer::timeout, &client,
                         [&client, socket] { client.act(socket, CURL_CSELECT_OUT); });
    }

    void waitFor(int what) {
        const bool write = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
        m_read.setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
        m_write.setEnabled(write);
        if (!write) {
            m_writeCheck.stop();
        } else if (!m_writeCheck.isActive()) {
            m_writeCheck.start(WriteCheckInterval);
        }
    }

private:
    QSocketNotifier m_read;
    QSocketNotifier m_write;
    QTimer m_writeCheck;
};

HttpClient::HttpClient() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &HttpClient::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &HttpClient::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

HttpClient::~HttpClient() {
    while (!m_transfers.empty()) {
        stop(m_transfers.begin()->first);
    }
    // Closes the kept-alive connections.
    curl_multi_cleanup(m_multi);
}

void HttpClient::start(CURL* easy, Finished finished) {
    m_transfers.emplace(easy, std::move(finished));
    const CURLMcode added = curl_multi_add_handle(m_multi, easy);
    if (added != CURLM_OK) {
        // Reported from the event loop like any other end.
        QMetaObject::invokeMethod(
            this, [this, easy] { finish(easy, CURLE_FAILED_INIT); }, Qt::QueuedConnection);
    }
}

void HttpClient::stop(CURL* easy) {
    if (m_transfers.erase(easy) > 0) {
        curl_multi_remove_handle(m_multi, easy);
    }
}

int HttpClient::onSocket(CURL* /*easy*/, curl_socket_t socket, int what, void* client,
                         void* /*watch*/) {
    auto& watches = static_cast<HttpClient*>(client)->m_watches;
    if (what == CURL_POLL_REMOVE) {
        watches.erase(socket);
        return 0;
    }
    std::unique_ptr<SocketWatch>& watch = watches[socket];
    if (!watch) {
        watch = std::make_unique<SocketWatch>(*static_cast<HttpClient*>(client), socket);
    }
    watch->waitFor(what);
    return 0;
}

int HttpClient::onTimer(CURLM* /*multi*/, long timeoutMs, void* client) {
    auto& self = *static_cast<HttpClient*>(client);
    if (timeoutMs < 0) {
        self.m_timer.stop();
    } else {
        // curl must not be called back from inside its own callback: a zero wait runs next.
        self.m_timer.start(static_cast<int>(timeoutMs));
    }
    return 0;
}

void HttpClient::act(curl_socket_t socket, int events) {
    int running = 0;
    curl_multi_socket_action(m_multi, socket, events, &running);
    finishTransfers();
}

// One message at a time: a finished callback may start, stop or wait for other transfers.
void HttpClient::finishTransfers() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        finish(message->easy_handle, message->data.result);
    }
}

// Ends easy's transfer with result, unless it was stopped meanwhile.
void HttpClient::finish(CURL* easy, CURLcode result) {
    const auto transfer = m_transfers.find(easy);
    if (transfer == m_transfers.end()) {
        return;
    }
    const Finished finished = std::move(transfer->second);
    m_transfers.erase(transfer);
    curl_multi_remove_handle(m_multi, easy); // nothing to do for one that was never added
    finished(result);
}

} // namespace web
