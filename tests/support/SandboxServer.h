// Starts quillory-sandbox for a test and points the program's client at it. Where
// QUILLORY_SANDBOX_LAUNCHER names a launcher (HOST:PORT), the launcher starts it instead: test
// programs under wine get a native sandbox that way.
#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace testing {

class SandboxServer {
public:
    /// Starts the sandbox with extraArguments and, unless told otherwise, routes the program's
    /// requests through it (until it stops). started() tells whether it came up.
    explicit SandboxServer(const QStringList& extraArguments = {}, bool useAsProxy = true);
    ~SandboxServer();

    SandboxServer(const SandboxServer&) = delete;
    SandboxServer& operator=(const SandboxServer&) = delete;

    bool started() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    QString proxyAddress() const; ///< "http://127.0.0.1:<port>"

    /// The request log so far, one entry per answered request: method, address, status, bytes.
    QList<QStringList> requests() const;
    /// Addresses of the logged requests, in order.
    QStringList requestedAddresses() const;

    /// The catalogue's ground truth, as the sandbox wrote it at its start.
    QJsonObject manifest() const;
    /// The manifest's items of the shop whose id is shopId, in catalogue order.
    QList<QJsonObject> shopItems(const QString& shopId) const;
    /// The manifest's first shop whose note starts with notePrefix; empty when there is none.
    QJsonObject shopWithNote(const QString& notePrefix) const;
    /// The manifest's item whose note is note; empty when there is none.
    QJsonObject itemWithNote(const QString& note) const;

private:
    void startThroughLauncher(const QString& launcher, const QStringList& extraArguments);

    QTemporaryDir m_folder;
    QString m_logFolder; ///< where the sandbox writes its request log and manifest
    QProcess m_process;
    QTcpSocket m_launcher;
    quint16 m_port = 0;
    bool m_isProxy = false;
};

} // namespace testing
