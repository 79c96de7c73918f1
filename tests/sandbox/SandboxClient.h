#pragma once
// Fetches from a running quillory-sandbox as the program does: through it as an HTTP proxy, with
// absolute addresses, without following redirects, so a test sees every answer as it was sent.

#include "support/SandboxServer.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

class SandboxClient {
public:
    explicit SandboxClient(const QStringList& arguments = {}) : m_server(arguments, false) {
        m_manager.setProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_server.port()));
    }

    testing::SandboxServer& server() { return m_server; }

    struct Answer {
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        int status = 0;
        QByteArray body;
        QByteArray location;
        bool finished = false;
    };

    // A request that has not finished after limitMs is aborted and reported unfinished.
    Answer fetch(const QString& address, int limitMs = 10000) {
        QNetworkRequest request{QUrl(address)};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = m_manager.get(request);
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(limitMs);
        loop.exec();
        Answer answer;
        answer.finished = reply->isFinished();
        if (answer.finished) {
            answer.body = reply->readAll();
        } else {
            reply->abort();
        }
        answer.error = reply->error();
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.location = reply->rawHeader("Location");
        reply->deleteLater();
        return answer;
    }

private:
    testing::SandboxServer m_server;
    QNetworkAccessManager m_manager;
};
