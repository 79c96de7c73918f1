// This thread's HTTP client: libcurl's multi interface driven by the thread's own event loop, so a
// request is sent, received and ended on the thread that waits for it.
#pragma once

#include <QObject>
#include <QTimer>
#include <curl/curl.h>
#include <functional>
#include <memory>
#include <unordered_map>

namespace web {

/// Runs the transfers of one thread over kept-alive connections. Sockets wake it through socket
/// notifiers and curl's deadlines through one timer; there is no thread of its own.
class HttpClient : public QObject {
public:
    /// Receives the transfer's outcome (CURLE_OK when an answer came whole).
    using Finished = std::function<void(CURLcode result)>;

    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts easy; finished is called once, from the event loop, unless it is stopped first.
    void start(CURL* easy, Finished finished);
    /// Ends easy's transfer without calling its finished; nothing happens for one not under way.
    void stop(CURL* easy);

private:
    class SocketWatch;

    static int onSocket(CURL* easy, curl_socket_t socket, int what, void* client, void* watch);
    static int onTimer(CURLM* multi, long timeoutMs, void* client);
    void act(curl_socket_t socket, int events);
    void finishTransfers();
    void finish(CURL* easy, CURLcode result);

    CURLM* m_multi;
    QTimer m_timer;
    std::unordered_map<CURL*, Finished> m_transfers;
    std::unordered_map<curl_socket_t, std::unique_ptr<SocketWatch>> m_watches;
};

} // namespace web
