// An HTTP proxy for tests that relays to another proxy and can hold chosen requests back.
#include "support/HoldingProxy.h"

#include "web/Network.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace testing {

namespace {

// The absolute address of a request line's target, decoded.
QString RequestAddress(const QByteArray& head) {
    const QList<QByteArray> requestLine = head.first(head.indexOf("\r\n")).split(' ');
    return QUrl::fromEncoded(requestLine.value(1)).toString();
}

qsizetype BodySize(const QByteArray& head) {
    for (const QByteArray& line : head.split('\n')) {
        if (line.toLower().startsWith("content-length:")) {
            return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return 0;
}

} // namespace

// One connection of the program, relayed byte for byte to a connection of its own upstream for
// as long as the program keeps it. The program's requests are told apart only to find those to
// hold; the answers pass untouched.
class ProxyLink : public QObject {
public:
    ProxyLink(QTcpSocket* client, const QUrl& upstream, HoldingProxy& proxy)
        : QObject(&proxy.m_server), m_client(client), m_upstream(new QTcpSocket(this)),
          m_proxy(proxy) {
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, [this] {
            m_pending += m_client->readAll();
            pass();
        });
        connect(client, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        connect(m_upstream, &QTcpSocket::readyRead, this,
                [this] { m_client->write(m_upstream->readAll()); });
        connect(m_upstream, &QTcpSocket::disconnected, this, [this] {
            m_client->write(m_upstream->readAll());
            m_client->disconnectFromHost();
        });
        connect(m_upstream, &QTcpSocket::errorOccurred, this, [this] {
            if (m_upstream->state() != QAbstractSocket::ConnectedState) {
                m_client->disconnectFromHost();
            }
        });
        // What the program sends before the connection stands waits in the socket's buffer.
        m_upstream->connectToHost(upstream.host(), static_cast<quint16>(upstream.port()));
    }

    ~ProxyLink() override {
        // Neither socket may reach the other, or this link, while they go.
        m_client->disconnect();
        m_upstream->disconnect();
    }

    ProxyLink(const ProxyLink&) = delete;
    ProxyLink& operator=(const ProxyLink&) = delete;

    /// Sends on what the program sent, up to a request that is held.
    void pass() {
        while (!m_pending.isEmpty()) {
            if (m_requestLeft == 0) {
                const qsizetype headEnd = m_pending.indexOf("\r\n\r\n");
                if (headEnd < 0) {
                    return;
                }
                const QByteArray head = m_pending.first(headEnd + 4);
                if (m_proxy.holds(RequestAddress(head))) {
                    return;
                }
                m_requestLeft = head.size() + BodySize(head);
            }
            const QByteArray part = m_pending.first(qMin(m_requestLeft, m_pending.size()));
            m_upstream->write(part);
            m_pending.remove(0, part.size());
            m_requestLeft -= part.size();
        }
    }

private:
    QTcpSocket* m_client;
    QTcpSocket* m_upstream;
    HoldingProxy& m_proxy;
    QByteArray m_pending;        ///< received from the program, not yet sent on
    qsizetype m_requestLeft = 0; ///< bytes of the request under way still to send on
};

HoldingProxy::HoldingProxy(const QString& upstreamAddress)
    : m_upstream(upstreamAddress), m_waitLimitsBefore(web::CurrentWaitLimits()) {
    // A held request must not run out of time however long the test's thread is kept from
    // releasing it on a busy machine.
    web::SetWaitLimits({std::chrono::minutes(5), std::chrono::minutes(5)});
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* client = m_server.nextPendingConnection()) {
            m_links.append(new ProxyLink(client, m_upstream, *this));
        }
    });
    if (m_server.listen(QHostAddress::LocalHost)) {
        web::UseProxy(QUrl(u"http://127.0.0.1:%1"_s.arg(m_server.serverPort())));
    }
}

HoldingProxy::~HoldingProxy() {
    web::SetWaitLimits(m_waitLimitsBefore);
    if (m_server.isListening()) {
        web::UseProxy(m_upstream);
    }
}

void HoldingProxy::hold(const QRegularExpression& pattern,
                        const QList<QRegularExpression>& triggers) {
    m_pattern = pattern;
    m_triggers = triggers;
}

bool HoldingProxy::awaitHeld() {
    return QTest::qWaitFor([this] { return m_heldAny; }, 60000);
}

void HoldingProxy::release() {
    m_pattern.reset();
    m_triggers.clear();
    m_links.removeAll(nullptr);
    for (const QPointer<ProxyLink>& link : std::as_const(m_links)) {
        link->pass();
    }
}

bool HoldingProxy::holds(const QString& address) {
    const qsizetype triggers = m_triggers.size();
    m_triggers.removeIf(
        [&](const QRegularExpression& trigger) { return trigger.match(address).hasMatch(); });
    if (m_triggers.size() < triggers) {
        if (m_triggers.isEmpty()) {
            // Once the link asking has sent its request on.
            QTimer::singleShot(0, &m_server, [this] { release(); });
        }
        return false;
    }
    const bool held = m_pattern && m_pattern->match(address).hasMatch();
    m_heldAny = m_heldAny || held;
    return held;
}

} // namespace testing
