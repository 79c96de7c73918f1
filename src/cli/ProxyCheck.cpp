// The check of --proxy before a command's first request.
#include "cli/ProxyCheck.h"

#include "cli/Cli.h"

#include <QNetworkProxy>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace cli {

bool ProxyAnswers() {
    const QUrl proxy = Globals().proxy;
    if (proxy.isEmpty()) {
        return true;
    }
    const quint16 port = static_cast<quint16>(proxy.port(80));
    QTcpSocket socket;
    // The application's proxy is this proxy: the socket must not try to reach it through itself.
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(proxy.host(), port);
    if (socket.waitForConnected(static_cast<int>(ProxyConnectLimit.count()))) {
        socket.disconnectFromHost();
        return true;
    }
    Err() << u"Cannot reach the proxy %1:%2\n"_s.arg(proxy.host()).arg(port);
    return false;
}

} // namespace cli
