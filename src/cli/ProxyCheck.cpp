// The check of --proxy before a command's first request.
#include "cli/ProxyCheck.h"

#include "cli/Cli.h"

#include <QNetworkProxy>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace cli {

bool ProxyAnswers() {
    // Only --proxy makes an application proxy; one from the environment is not checked.
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    if (proxy.type() != QNetworkProxy::HttpProxy) {
        return true;
    }
    QTcpSocket socket;
    // The application's proxy is this proxy: the socket must not try to reach it through itself.
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(proxy.hostName(), proxy.port());
    if (socket.waitForConnected(static_cast<int>(ProxyConnectLimit.count()))) {
        socket.disconnectFromHost();
        return true;
    }
    Err() << u"Cannot reach the proxy %1:%2\n"_s.arg(proxy.hostName()).arg(proxy.port());
    return false;
}

} // namespace cli
