// A GET under way on the calling thread's client, for callers that keep several going at once.
#include "web/PendingGet.h"

#include "web/WaitNotes.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

namespace web {

PendingGet::PendingGet(const QUrl& url, std::chrono::milliseconds limit, int attempts,
                       QObject* parent)
    : QObject(parent), m_url(url), m_limit(limit), m_attempts(attempts) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PendingGet::timedOut);
    if (!IsHttpAddress(url)) {
        m_attempt.complete = true;
        m_attempt.transportError = true;
        m_attempt.refusal = Shortfall::NotHttp;
        m_attempt.errorText = u"not an http address"_s;
        // Signalled from the event loop, as every other end is.
        m_ended = true;
        QMetaObject::invokeMethod(this, &PendingGet::ended, Qt::QueuedConnection);
        return;
    }
    start();
}

PendingGet::~PendingGet() {
    if (m_reply && !m_reply->isFinished()) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void PendingGet::start() {
    ++m_attemptNumber;
    m_refusedRedirect = false;
    m_tooLarge = false;
    QNetworkRequest request(m_url);
    // Every hop is checked before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    // No state between calls: nothing from a cache, no cookies kept or sent.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    m_reply.reset(Client().get(request));
    QNetworkReply* reply = m_reply.get();
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& to) {
        if (IsHttpAddress(to)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            m_refusedRedirect = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, reply](qint64 received, qint64 total) {
                if (!m_tooLarge && (received > MaxAnswerBytes || total > MaxAnswerBytes)) {
                    m_tooLarge = true;
                    reply->abort();
                }
            });
    connect(reply, &QNetworkReply::finished, this, &PendingGet::answered);
    m_timer.start(m_limit);
    m_watch = std::make_unique<WaitWatch>(m_url, m_attemptNumber, m_limit);
}

void PendingGet::answered() {
    if (m_ended) {
        return;
    }
    QNetworkReply& reply = *m_reply;
    Attempt& attempt = m_attempt;
    attempt = Attempt();
    attempt.complete = true;
    // An error status is an answer like any other. Qt numbers the errors of the connection and
    // the proxy below 200: with a status they mean the body was cut off.
    const QNetworkReply::NetworkError error = reply.error();
    const bool hasStatus = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    attempt.transportError = error != QNetworkReply::NoError &&
                             (!hasStatus || error < QNetworkReply::ContentAccessDenied);
    // A refusal is a failed connection, even when the whole answer had come already.
    if (m_refusedRedirect) {
        attempt.transportError = true;
        attempt.refusal = Shortfall::NotHttp;
        attempt.errorText = u"redirected to an address that is not http"_s;
    } else if (m_tooLarge) {
        attempt.transportError = true;
        attempt.refusal = Shortfall::TooLarge;
        attempt.errorText = u"an answer larger than %1 bytes"_s.arg(MaxAnswerBytes);
    } else {
        attempt.errorText = reply.errorString();
        attempt.body = reply.readAll();
    }
    attempt.finalUrl = reply.url();
    attempt.contentType = reply.rawHeader("Content-Type");
    attempt.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    end();
}

void PendingGet::timedOut() {
    if (m_ended) {
        return;
    }
    if (m_reply->isFinished()) {
        answered();
        return;
    }
    m_reply->disconnect(this);
    m_reply->abort();
    m_watch.reset();
    if (m_attemptNumber < m_attempts) {
        start();
        return;
    }
    m_attempt = Attempt();
    end();
}

void PendingGet::end() {
    m_ended = true;
    m_timer.stop();
    m_watch.reset();
    Q_EMIT ended();
}

} // namespace web
