// A tiny HTTP proxy for tests: answers absolute addresses from a table of fixtures.
#include "support/FixtureServer.h"

#include "web/Network.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace testing {

namespace {

// One form for the table and for request lines, whatever the spelling of the escapes.
QString Key(const QUrl& address) {
    // Keys the full address with every escape encoded, so the table and request lines agree
    // however their escapes are spelled.
    return address.toString(QUrl::FullyEncoded);
}

QString KeyWithoutQuery(const QUrl& address) {
    return address.toString(QUrl::FullyEncoded | QUrl::RemoveQuery);
}

} // namespace

// Each accepted socket's handlers use that socket as context, so they go when the socket is
// deleted after disconnecting.
FixtureServer::FixtureServer(bool useAsProxy) {
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { answer(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    // The program is routed through the server only if it listens; m_isProxy records that, so the
    // destructor undoes only a proxy it set.
    if (m_server.listen(QHostAddress::LocalHost) && useAsProxy) {
        web::UseProxy(QUrl(proxyAddress()));
        m_isProxy = true;
    }
}

FixtureServer::~FixtureServer() {
    if (m_isProxy) {
        web::UseProxy(QUrl());
    }
}

QString FixtureServer::proxyAddress() const {
    return u"http://127.0.0.1:%1"_s.arg(port());
}

void FixtureServer::serve(const QString& address, const QByteArray& body, int status,
                          const QByteArray& contentType) {
    // The content type is set after the aggregate, since it is the last member of Fixture.
    Fixture fixture{status, body};
    fixture.contentType = contentType;
    // A second fixture for the same key replaces the first.
    m_fixtures.insert(Key(QUrl(address)), fixture);
}

void FixtureServer::serveAnyQuery(const QString& address, const QByteArray& body) {
    m_anyQueryFixtures.insert(KeyWithoutQuery(QUrl(address)), Fixture{200, body});
}

void FixtureServer::serveLate(const QString& address, const QByteArray& body,
                              std::chrono::milliseconds delay) {
    m_fixtures.insert(Key(QUrl(address)), Fixture{200, body, Kind::Answer, delay});
}

void FixtureServer::serveSilence(const QString& address) {
    m_fixtures.insert(Key(QUrl(address)), Fixture{200, {}, Kind::Silence});
}

void FixtureServer::serveCutShort(const QString& address, const QByteArray& body) {
    m_fixtures.insert(Key(QUrl(address)), Fixture{200, body, Kind::CutShort});
}

void FixtureServer::serveChunked(const QString& address, const QByteArray& body) {
    m_fixtures.insert(Key(QUrl(address)), Fixture{200, body, Kind::Chunked});
}

void FixtureServer::clear() {
    m_fixtures.clear();
    m_anyQueryFixtures.clear();
    m_requests.clear();
    // Starts from the answers still waiting, not from zero, so late answers from before clear()
    // keep counting.
    m_mostLateAtOnce = m_lateWaiting;
}

// An exact match wins over a query-less one; with neither, the default Fixture gives 404 and an
// empty body.
FixtureServer::Fixture FixtureServer::fixtureFor(const QUrl& address) const {
    const auto exact = m_fixtures.constFind(Key(address));
    if (exact != m_fixtures.cend()) {
        return *exact;
    }
    return m_anyQueryFixtures.value(KeyWithoutQuery(address));
}

void FixtureServer::answer(QTcpSocket* socket) {
    // The requests are body-less GETs: wait for the end of the header, answer, and close.
    if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n")) {
        return;
    }
    const QByteArray head = socket->readAll();
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QUrl address = QUrl::fromEncoded(requestLine.value(1));
    // Logged before the Silence check, so requests that get no answer are logged too.
    m_requests.append(address.toString());

    const Fixture fixture = fixtureFor(address);
    if (fixture.kind == Kind::Silence) {
        return;
    }
    // For a 10-byte body, CutShort announces 30 bytes and closes after sending 10.
    const qsizetype announced =
        fixture.kind == Kind::CutShort ? 3 * fixture.body.size() : fixture.body.size();
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(fixture.status) +
                       (fixture.status < 400 ? " OK" : " Error") + "\r\n";
    reply += "Content-Type: " + fixture.contentType + "\r\n";
    if (fixture.kind == Kind::Chunked) {
        reply += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        constexpr qsizetype chunkSize = 64 * 1024;
        for (qsizetype at = 0; at < fixture.body.size(); at += chunkSize) {
            const QByteArray chunk = fixture.body.mid(at, chunkSize);
            // Sizes are in hexadecimal: a 102400-byte body goes as 10000 (65536 bytes) and then
            // 9000 (36864 bytes).
            reply += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        reply += "0\r\n\r\n";
    } else {
        reply += "Content-Length: " + QByteArray::number(announced) + "\r\n";
        reply += "Connection: close\r\n\r\n";
        reply += fixture.body;
    }
    // The reply is captured by value; disconnectFromHost closes only after the pending bytes are
    // written.
    const auto send = [socket, reply] {
        socket->write(reply);
        socket->disconnectFromHost();
    };
    if (fixture.delay.count() > 0) {
        m_mostLateAtOnce = std::max(m_mostLateAtOnce, ++m_lateWaiting);
        // The shared flag makes the count drop exactly once, whichever comes first: the timer or
        // the socket's destruction.
        const auto waiting = std::make_shared<bool>(true);
        const auto answered = [this, waiting] {
            if (std::exchange(*waiting, false)) {
                --m_lateWaiting;
            }
        };
        QObject::connect(socket, &QObject::destroyed, &m_server, answered);
        // Dropped with a socket the client closed.
        QTimer::singleShot(fixture.delay, socket, [send, answered] {
            answered();
            send();
        });
    } else {
        send();
    }
}

} // namespace testing
