// Markup as the sites write it: text escaped for HTML and XML, and HTML answers in GBK or UTF-8.
#include "Markup.h"

#include "Gbk.h"

using namespace Qt::StringLiterals;

namespace sandbox {

QString MarkupEscaped(const QString& text) {
    return QString(text)
        .replace(u'&', u"&amp;"_s)
        .replace(u'<', u"&lt;"_s)
        .replace(u'>', u"&gt;"_s);
}

HttpResponse GbkHtml(const QString& html) {
    return HttpResponse::withBody(200, "text/html; charset=gb2312", ToGbk(html));
}

HttpResponse Utf8Html(const QString& html) {
    return HttpResponse::withBody(200, "text/html; charset=utf-8", html.toUtf8());
}

} // namespace sandbox
