// An HTTP proxy for tests that stands between the program and another proxy (the sandbox) and
// can hold chosen requests back, so a test knows for certain where a command's worker stands.
#pragma once

#include "web/Network.h"

#include <QList>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QUrl>
#include <optional>

namespace testing {

class ProxyLink;

class HoldingProxy {
public:
    /// Listens on 127.0.0.1 (any free port), relays to the proxy at upstreamAddress
    /// ("http://127.0.0.1:<port>") and routes the program's requests through itself; they go
    /// straight to upstreamAddress again once it is gone. Meanwhile the program's waits are long,
    /// so that a held request never runs out of time.
    explicit HoldingProxy(const QString& upstreamAddress);
    ~HoldingProxy();

    HoldingProxy(const HoldingProxy&) = delete;
    HoldingProxy& operator=(const HoldingProxy&) = delete;

    /// Holds back every request whose absolute address matches pattern until release() or, when
    /// triggers are given, until for each of them a request that matches it has come; those go
    /// on first.
    void hold(const QRegularExpression& pattern, const QList<QRegularExpression>& triggers = {});
    /// Handles events until a request has been held back; false when none came within a minute.
    bool awaitHeld();
    /// Sends the held requests on and holds no more.
    void release();

private:
    friend class ProxyLink;
    /// Whether the request for address waits.
    bool holds(const QString& address);

    QTcpServer m_server;
    QUrl m_upstream;
    web::WaitLimits m_waitLimitsBefore;
    std::optional<QRegularExpression> m_pattern;
    QList<QRegularExpression> m_triggers; ///< those still to come
    bool m_heldAny = false;
    QList<QPointer<ProxyLink>> m_links;
};

} // namespace testing
