#pragma once
// One client connection: reads HTTP/1.1 requests one after another (keep-alive, pipelining) and
// writes the router's answers, late ones included.

#include "HttpTypes.h"

#include <QObject>
#include <functional>

class QTcpSocket;

namespace sandbox {

class RequestLog;

using RequestHandler = std::function<HttpResponse(const HttpRequest&)>;

class HttpConnection : public QObject {
    Q_OBJECT
public:
    HttpConnection(QTcpSocket* socket, const RequestHandler& handler, RequestLog& log,
                   QObject* parent);

private:
    struct Pending {
        HttpRequest request;
        bool keepAlive = true;
    };

    void readRequests();
    // Takes one complete request off the buffer; false when more bytes are needed.
    bool takeRequest(Pending& pending);
    void deliver(const Pending& pending, const HttpResponse& response);

    QTcpSocket* m_socket;
    RequestHandler m_handler;
    RequestLog& m_log;
    QByteArray m_buffer;
    bool m_busy = false;   // an answer is still being waited for
    bool m_closed = false; // no further request is read
};

} // namespace sandbox
