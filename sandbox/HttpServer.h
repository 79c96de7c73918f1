#pragma once
// Listens on loopback and gives every accepted connection to an HttpConnection.

#include "HttpConnection.h"

#include <QTcpServer>

namespace sandbox {

class HttpServer : public QObject {
    Q_OBJECT
public:
    HttpServer(const RequestHandler& handler, RequestLog& log, QObject* parent = nullptr);

    // Port 0 picks a free port; false when the port cannot be had.
    bool listen(quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

private:
    void acceptConnections();

    QTcpServer m_server;
    RequestHandler m_handler;
    RequestLog& m_log;
};

} // namespace sandbox
