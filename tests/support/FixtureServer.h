// A tiny HTTP proxy for tests: answers absolute addresses from a table of fixtures.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <chrono>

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
    void serve(const QString& address, const QByteArray& body, int status = 200,
               const QByteArray& contentType = "text/html");

    /// Answers address (given without a query) whatever query the request carries, unless a
    /// fixture of serve() names the request exactly.
    void serveAnyQuery(const QString& address, const QByteArray& body);

    /// Answers address with body only after delay has passed since the request came.
    void serveLate(const QString& address, const QByteArray& body, std::chrono::milliseconds delay);

    /// Takes requests for address and never answers them.
    void serveSilence(const QString& address);

    /// Announces body and twice as many bytes more, sends body and closes the connection.
    void serveCutShort(const QString& address, const QByteArray& body);

    /// Answers address with body in chunks (no length announced).
    void serveChunked(const QString& address, const QByteArray& body);

    /// Forgets every fixture, the request log and the most late answers at once.
    void clear();

    /// The absolute addresses asked for so far, in order, decoded; silent ones included.
    QStringList requestedAddresses() const { return m_requests; }

    /// The most requests of serveLate addresses that waited for their answers at once.
    int mostLateAtOnce() const { return m_mostLateAtOnce; }

private:
    enum class Kind { Answer, Silence, CutShort, Chunked };
    struct Fixture {
        int status = 404;
        QByteArray body;
        Kind kind = Kind::Answer;
        std::chrono::milliseconds delay{0};
        QByteArray contentType = "text/html";
    };

    void answer(QTcpSocket* socket);
    Fixture fixtureFor(const QUrl& address) const;

    QTcpServer m_server;
    bool m_isProxy = false;
    QHash<QString, Fixture> m_fixtures;         ///< keyed by the fully encoded address
    QHash<QString, Fixture> m_anyQueryFixtures; ///< keyed by the encoded address without query
    QStringList m_requests;
    int m_lateWaiting = 0;
    int m_mostLateAtOnce = 0;
};

} // namespace testing
