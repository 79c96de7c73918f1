// Listens on loopback and gives every accepted connection to an HttpConnection.
#include "HttpServer.h"

#include <QTcpSocket>

namespace sandbox {

// The handler is copied into this server, and each connection made below gets the shared log by
// reference, so the log must outlive the server.
HttpServer::HttpServer(const RequestHandler& handler, RequestLog& log, QObject* parent)
    : QObject(parent), m_handler(handler), m_log(log) {
    connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::acceptConnections);
}

bool HttpServer::listen(quint16 port) {
    return m_server.listen(QHostAddress::LocalHost, port);
}

// One newConnection signal can stand for several queued sockets, so the loop drains them all; the
// server parents each connection.
void HttpServer::acceptConnections() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Turns off Nagle's delay so that small answers go out at once.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        new HttpConnection(socket, m_handler, m_log, this);
    }
}

} // namespace sandbox
