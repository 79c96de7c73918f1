#pragma once
// Plain values of one HTTP exchange as the sandbox sees it.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

namespace sandbox {

struct HttpRequest {
    QByteArray method;
    QString address; // the absolute address as requested, query included
    QUrl url;        // address, parsed
    QString host;    // lower case, without port
    QString path;    // decoded path

    // The fully decoded value of key in the query; "" when the query has no such key.
    QString queryValue(const QString& key) const {
        return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
    }
};

struct HttpResponse {
    // Close and Silent give no answer at all: the connection is dropped or left hanging.
    enum class Kind { Answer, Close, Silent };

    Kind kind = Kind::Answer;
    int status = 200;
    QByteArray contentType = "text/html; charset=gb2312";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;

    static HttpResponse withBody(int status, const QByteArray& contentType,
                                 const QByteArray& body) {
        HttpResponse r;
        r.status = status;
        r.contentType = contentType;
        r.body = body;
        return r;
    }
    static HttpResponse noAnswer(Kind kind) {
        HttpResponse r;
        r.kind = kind;
        return r;
    }
};

} // namespace sandbox
