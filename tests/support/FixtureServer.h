// A tiny HTTP proxy for tests: answers absolute addresses from a table of fixtures.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

namespace testing {

class FixtureServer {
public:
    /// Listens on 127.0.0.1 (any free port) and, unless told otherwise, routes the program's
    /// requests through it. started() tells whether it listens.
    explicit FixtureServer(bool useAsProxy = true);
    ~FixtureServer();

    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    bool started() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    QString proxyAddress() const; ///< "http://127.0.0.1:<port>"

    /// Answers a GET of address ("http://host/path?query") with status and body. Any address
    /// without a fixture gets 404 and an empty body.
    void serve(const QString& address, const QByteArray& body, int status = 200);

    /// Forgets every fixture and the request log.
    void clear();

    /// The absolute addresses asked for so far, in order, decoded.
    QStringList requestedAddresses() const { return m_requests; }

private:
    struct Fixture {
        int status = 404;
        QByteArray body;
    };

    void answer(QTcpSocket* socket);

    QTcpServer m_server;
    bool m_isProxy = false;
    QHash<QString, Fixture> m_fixtures; ///< keyed by the fully encoded address
    QStringList m_requests;
};

} // namespace testing
