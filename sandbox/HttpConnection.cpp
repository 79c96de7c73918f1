// One client connection: HTTP/1.1 requests in, the router's answers out.
#include "HttpConnection.h"

#include "RequestLog.h"

#include <QTcpSocket>
#include <QTimer>

namespace sandbox {

namespace {

// A request head larger than this is not a request of any client the sandbox serves.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;

// Any code not listed gets the phrase "Status", so the status line still has three parts.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, const RequestHandler& handler, RequestLog& log,
                               QObject* parent)
    : QObject(parent), m_socket(socket), m_handler(handler), m_log(log) {
    // With the socket as its child, it is freed with the connection. deleteLater on disconnect
    // frees both once the client or a close ends the link.
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::readRequests);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

void HttpConnection::readRequests() {
    // New bytes are appended, then each complete request in the buffer is answered in turn. A
    // delayed answer sets m_busy, which stops the loop, so later requests wait in the buffer and
    // answers keep their order. The timer clears m_busy, delivers, and calls readRequests again to
    // work off the backlog without waiting for more data.
    m_buffer += m_socket->readAll();
    while (!m_busy && !m_closed) {
        Pending pending;
        if (!takeRequest(pending)) {
            return;
        }
        const HttpResponse response = m_handler(pending.request);
        // A Silent answer goes straight to deliver even when delayMs is set.
        if (response.delayMs > 0 && response.kind != HttpResponse::Kind::Silent) {
            m_busy = true;
            QTimer::singleShot(response.delayMs, this, [this, pending, response] {
                m_busy = false;
                deliver(pending, response);
                readRequests();
            });
            return;
        }
        deliver(pending, response);
    }
}

bool HttpConnection::takeRequest(Pending& pending) {
    // Nothing is parsed until the blank line that ends the head has arrived; a buffer over 64 KiB
    // without one closes the connection.
    const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (m_buffer.size() > kMaxHeadBytes) {
            m_closed = true;
            m_socket->disconnectFromHost();
        }
        return false;
    }
    const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    QByteArray host;
    QByteArray connection;
    qsizetype contentLength = 0;
    // Lines without a colon are skipped, a repeated header keeps its last value, and names are
    // lower-cased so Host and HOST match.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon < 0) {
            continue;
        }
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        if (name == "host") {
            host = value;
        } else if (name == "connection" || name == "proxy-connection") {
            connection = value.toLower();
        } else if (name == "content-length") {
            // A negative length would take nothing off the buffer and read this request forever.
            contentLength = qMax(0LL, value.toLongLong());
        }
    }
    // The + 4 skips the CRLFCRLF. With headEnd 100 and Content-Length 20, 124 bytes must be
    // buffered before the request is taken; the body is removed from the buffer and not passed on.
    const qsizetype total = headEnd + 4 + contentLength;
    if (m_buffer.size() < total) {
        return false;
    }
    m_buffer.remove(0, total);

    if (requestLine.size() != 3 || requestLine[0] == "CONNECT") {
        // Nothing the sandbox plays speaks anything but plain HTTP.
        m_closed = true;
        m_socket->disconnectFromHost();
        return false;
    }
    const QByteArray& target = requestLine[1];
    const bool absolute = target.toLower().startsWith("http://");
    pending.request.method = requestLine[0];
    pending.request.address = QString::fromUtf8(absolute ? target : "http://" + host + target);
    pending.request.url = QUrl(pending.request.address);
    pending.request.host = pending.request.url.host().toLower();
    pending.request.path = pending.request.url.path();
    // HTTP/1.1 stays open unless the client asks for close; any other version stays open only when
    // it asks for keep-alive.
    pending.keepAlive =
        requestLine[2] == "HTTP/1.1" ? connection != "close" : connection == "keep-alive";
    return true;
}

void HttpConnection::deliver(const Pending& pending, const HttpResponse& response) {
    // Close drops the link with no reply. Silent sends nothing and leaves the socket open, but
    // sets m_closed so no further requests are read and the client is left waiting.
    if (response.kind == HttpResponse::Kind::Close) {
        m_closed = true;
        m_socket->disconnectFromHost();
        return;
    }
    if (response.kind == HttpResponse::Kind::Silent) {
        m_closed = true;
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      reasonPhrase(response.status) + "\r\nContent-Type: " + response.contentType +
                      "\r\nContent-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers) {
        head += name + ": " + value + "\r\n";
    }
    head += pending.keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    // A HEAD reply still carries the full body's Content-Length but sends no body, and is logged
    // with 0 bytes.
    const bool withBody = pending.request.method != "HEAD";
    m_socket->write(withBody ? head + response.body : head);
    m_log.record(pending.request.method, pending.request.address, response.status,
                 withBody ? response.body.size() : 0);
    if (!pending.keepAlive) {
        m_closed = true;
        m_socket->disconnectFromHost();
    }
}

} // namespace sandbox
