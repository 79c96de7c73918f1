// The fault paths below /_fault/, answered on any host, for the program's fetcher tests.
#include "FaultSite.h"

#include "Markup.h"

using namespace Qt::StringLiterals;

namespace sandbox {

namespace {

const QString kPrefix = u"/_fault/"_s;

// A missing or non-numeric ms reads as 0, which means no delay; values are clamped to 0..600000,
// so ms=900000 waits ten minutes.
int milliseconds(const HttpRequest& request) {
    return qBound(0, request.queryValue(u"ms"_s).toInt(), 600000);
}

// The same small page with the given charset named in its meta tag; the callers pass gb2312 to
// GbkHtml and utf-8 to Utf8Html so the declaration matches the helper used.
QString chinesePage(const QString& charset) {
    return u"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset="_s +
           charset + u"\"></head><body><p>中文页面</p></body></html>"_s;
}

} // namespace

bool FaultSite::handles(const HttpRequest& request) {
    return request.path.startsWith(kPrefix);
}

HttpResponse FaultSite::answer(const HttpRequest& request) {
    // The part after the prefix picks the fault: for /_fault/slow?ms=250 the name is "slow" and
    // the answer waits 250 ms.
    const QString name = request.path.mid(kPrefix.size());
    if (name == u"slow"_s) {
        HttpResponse r = HttpResponse::withBody(200, "text/plain", "slow answer");
        r.delayMs = milliseconds(request);
        return r;
    }
    if (name == u"slow-once"_s) {
        HttpResponse r = HttpResponse::withBody(200, "text/plain", "slow answer");
        const QString key = request.queryValue(u"key"_s);
        // Only the first request with a given key waits; later ones with that key answer at once
        // for as long as this FaultSite lives, since the set is never cleared.
        if (!m_slowKeysSeen.contains(key)) {
            m_slowKeysSeen.insert(key);
            r.delayMs = milliseconds(request);
        }
        return r;
    }
    if (name == u"silent"_s) {
        return HttpResponse::noAnswer(HttpResponse::Kind::Silent);
    }
    if (name == u"close"_s) {
        return HttpResponse::noAnswer(HttpResponse::Kind::Close);
    }
    if (name == u"404"_s) {
        return HttpResponse::withBody(404, "text/html", "<html>not found here</html>");
    }
    if (name == u"empty"_s) {
        return HttpResponse::withBody(200, "text/html", {});
    }
    if (name == u"redirect"_s) {
        HttpResponse r = HttpResponse::withBody(302, "text/html", "<html>moved</html>");
        // The Location value is the to parameter as given, so a request without to gets an empty
        // Location.
        r.headers.append({"Location", request.queryValue(u"to"_s).toUtf8()});
        return r;
    }
    if (name == u"refresh"_s) {
        const QString page = u"<html><head><meta http-equiv=\"refresh\" content=\"0;url="_s +
                             request.queryValue(u"to"_s) + u"\"></head><body></body></html>"_s;
        return HttpResponse::withBody(200, "text/html", page.toUtf8());
    }
    if (name == u"bytes"_s || name.startsWith(u"bytes/"_s)) {
        // The path form survives clients that drop the query of a picture address.
        const QString hex = name == u"bytes"_s ? request.queryValue(u"hex"_s)
                                               : name.mid(QStringView(u"bytes/").size());
        // For "ab" the body is the single byte 0xab.
        return HttpResponse::withBody(200, "application/octet-stream",
                                      QByteArray::fromHex(hex.toLatin1()));
    }
    if (name == u"gbk"_s) {
        return GbkHtml(chinesePage(u"gb2312"_s));
    }
    if (name == u"utf8"_s) {
        return Utf8Html(chinesePage(u"utf-8"_s));
    }
    if (name == u"echo"_s) {
        return HttpResponse::withBody(200, "text/plain; charset=utf-8", request.address.toUtf8());
    }
    // Any name not matched above gets a 404 page.
    return HttpResponse::withBody(404, "text/html", "<html>no such fault</html>");
}

} // namespace sandbox
