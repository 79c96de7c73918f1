// A tiny HTTP proxy for tests: answers absolute addresses from a table of fixtures.
#include "support/FixtureServer.h"

#include "web/Network.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace testing {

namespace {

// One form for the table and for request lines, whatever the spelling of the escapes.
QString Key(const QUrl& address) {
    return address.toString(QUrl::FullyEncoded);
}

} // namespace

FixtureServer::FixtureServer(bool useAsProxy) {
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { answer(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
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

void FixtureServer::serve(const QString& address, const QByteArray& body, int status) {
    m_fixtures.insert(Key(QUrl(address)), Fixture{status, body});
}

void FixtureServer::clear() {
    m_fixtures.clear();
    m_requests.clear();
}

void FixtureServer::answer(QTcpSocket* socket) {
    // The requests are body-less GETs: wait for the end of the header, answer, and close.
    if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n")) {
        return;
    }
    const QByteArray head = socket->readAll();
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QUrl address = QUrl::fromEncoded(requestLine.value(1));
    m_requests.append(address.toString());

    const Fixture fixture = m_fixtures.value(Key(address));
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(fixture.status) +
                       (fixture.status < 400 ? " OK" : " Error") + "\r\n";
    reply += "Content-Type: text/html\r\n";
    reply += "Content-Length: " + QByteArray::number(fixture.body.size()) + "\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += fixture.body;
    socket->write(reply);
    socket->disconnectFromHost();
}

} // namespace testing
