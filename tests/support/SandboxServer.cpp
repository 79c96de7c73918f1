// Starts quillory-sandbox for a test and points the program's client at it.
#include "support/SandboxServer.h"

#include "TestPaths.h"
#include "web/Network.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace testing {

// Starts with the temporary folder as the log folder; a launcher replaces it with the folder it
// reports. When anything fails the port stays 0, so started() is false and no proxy is set.
SandboxServer::SandboxServer(const QStringList& extraArguments, bool useAsProxy)
    : m_logFolder(m_folder.path()) {
    // A non-empty launcher variable wins over starting the local sandbox program.
    if (const QString launcher = qEnvironmentVariable("QUILLORY_SANDBOX_LAUNCHER");
        !launcher.isEmpty()) {
        startThroughLauncher(launcher, extraArguments);
    } else {
        m_process.setProgram(QString::fromUtf8(QUILLORY_SANDBOX_PROGRAM));
        // Port 0 lets the sandbox pick a free port and print it as its first line of output. The
        // log and manifest paths point into the temporary folder that requests() and manifest()
        // read.
        m_process.setArguments(QStringList{u"--port"_s, u"0"_s, u"--log"_s,
                                           m_folder.filePath(u"requests.log"_s), u"--manifest"_s,
                                           m_folder.filePath(u"manifest.json"_s)} +
                               extraArguments);
        // Only standard output is read for the port line, while error output goes straight to the
        // test's own.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000)) {
            return;
        }
        // Waits up to 30 seconds per chunk until a whole line is there; with no output readLine
        // gives empty bytes, toUInt gives 0 and the sandbox counts as not started.
        while (!m_process.canReadLine() && m_process.waitForReadyRead(30000)) {
        }
        m_port = static_cast<quint16>(m_process.readLine().trimmed().toUInt());
    }
    if (m_port != 0 && useAsProxy) {
        web::UseProxy(QUrl(proxyAddress()));
        m_isProxy = true;
    }
}

// Routes requests directly again only if this object set the proxy, then waits up to 5 seconds for
// the killed process.
SandboxServer::~SandboxServer() {
    if (m_isProxy) {
        web::UseProxy(QUrl());
    }
    // The launcher stops its sandbox when the connection closes.
    m_launcher.disconnectFromHost();
    m_process.kill();
    m_process.waitForFinished(5000);
}

void SandboxServer::startThroughLauncher(const QString& launcher,
                                         const QStringList& extraArguments) {
    m_launcher.connectToHost(launcher.section(u':', 0, 0), launcher.section(u':', 1).toUShort());
    if (!m_launcher.waitForConnected(10000)) {
        return;
    }
    // Sends the arguments tab-joined on one line; the answer is one line "port<TAB>folder", e.g.
    // "41234<TAB>/tmp/sb" gives port 41234 and log folder /tmp/sb. Missing fields come back empty,
    // so the port is 0.
    m_launcher.write(extraArguments.join(u'\t').toUtf8() + '\n');
    while (!m_launcher.canReadLine() && m_launcher.waitForReadyRead(30000)) {
    }
    const QStringList answer = QString::fromUtf8(m_launcher.readLine().trimmed()).split(u'\t');
    m_port = static_cast<quint16>(answer.value(0).toUInt());
    m_logFolder = answer.value(1);
}

QString SandboxServer::proxyAddress() const {
    return u"http://127.0.0.1:%1"_s.arg(m_port);
}

// Reads the log afresh on each call; a missing log gives no entries and blank lines are skipped.
QList<QStringList> SandboxServer::requests() const {
    QFile log(QDir(m_logFolder).filePath(u"requests.log"_s));
    QList<QStringList> entries;
    if (!log.open(QIODevice::ReadOnly)) {
        return entries;
    }
    while (!log.atEnd()) {
        const QString line = QString::fromUtf8(log.readLine()).trimmed();
        if (!line.isEmpty()) {
            entries.append(line.split(u'\t'));
        }
    }
    return entries;
}

QStringList SandboxServer::requestedAddresses() const {
    QStringList addresses;
    for (const QStringList& entry : requests()) {
        // Field 1 of each entry is the address; an entry with fewer fields gives an empty string.
        addresses.append(entry.value(1));
    }
    return addresses;
}

// Read anew on each call; a missing or unparsable file gives an empty object.
QJsonObject SandboxServer::manifest() const {
    QFile file(QDir(m_logFolder).filePath(u"manifest.json"_s));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

QList<QJsonObject> SandboxServer::shopItems(const QString& shopId) const {
    QList<QJsonObject> items;
    for (const QJsonValue item : manifest().value(u"items"_s).toArray()) {
        if (item[u"shopId"_s].toString() == shopId) {
            items.append(item.toObject());
        }
    }
    return items;
}

QJsonObject SandboxServer::shopWithNote(const QString& notePrefix) const {
    for (const QJsonValue shop : manifest().value(u"shops"_s).toArray()) {
        if (shop[u"note"_s].toString().startsWith(notePrefix)) {
            return shop.toObject();
        }
    }
    return {};
}

QJsonObject SandboxServer::itemWithNote(const QString& note) const {
    for (const QJsonValue item : manifest().value(u"items"_s).toArray()) {
        if (item[u"note"_s].toString() == note) {
            return item.toObject();
        }
    }
    return {};
}

} // namespace testing
