// What an answer says about itself: the character set it is written in and where a page sends the
// browser on to. Plain functions of the answer's bytes, apart from the fetching.
#include "web/PageRules.h"

#include "web/Gbk.h"

#include <QRegularExpression>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace web {

namespace {

// GB2312 pages are read as GBK, which holds GB2312 and the characters JD's pages use beyond it.
// Both go through the program's own GBK codec, which every system has (Qt's needs ICU).
bool IsGbk(const QString& charset) {
    return charset.compare(u"gbk"_s, Qt::CaseInsensitive) == 0 ||
           charset.compare(u"gb2312"_s, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<QString> BytesToText(const QByteArray& bytes, const QString& charset) {
    if (IsGbk(charset)) {
        return FromGbk(bytes);
    }
    QStringDecoder decoder(charset.toLatin1().constData());
    if (!decoder.isValid()) {
        return std::nullopt;
    }
    return decoder.decode(bytes);
}

QString DeclaredCharset(const QByteArray& contentType, const QByteArray& body) {
    static const QRegularExpression header(uR"(charset\s*=\s*["']?([\w.:-]+))"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression meta(uR"(<meta\b[^>]*charset\s*=\s*["']?([\w.:-]+))"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    constexpr qsizetype headLength = 4096;
    const QString declared = header.match(QString::fromLatin1(contentType)).captured(1);
    return declared.isEmpty() ? meta.match(QString::fromLatin1(body.left(headLength))).captured(1)
                              : declared;
}

QString DecodePage(const QByteArray& contentType, const QByteArray& body) {
    const QString charset = DeclaredCharset(contentType, body);
    if (charset.isEmpty() || IsGbk(charset)) {
        return FromGbk(body);
    }
    return BytesToText(body, charset).value_or(FromGbk(body));
}

namespace {

// The address a page's meta refresh sends the browser on to, or "".
QString RefreshTarget(const QString& page) {
    static const QRegularExpression refresh(
        uR"(<meta[^>]+http-equiv\s*=\s*["']?refresh["']?[^>]*content\s*=\s*["']?\s*\d*\s*;\s*url\s*=\s*([^"'>\s]+))"_s,
        QRegularExpression::CaseInsensitiveOption);
    return refresh.match(page).captured(1);
}

// The address a script of the page assigns to the page's own location, or "". Only code inside
// a script element counts, and only the location itself (optionally of window, document, self or
// top): an attribute or a variable whose name ends in "location" is no redirect.
QString LocationTarget(const QString& page) {
    static const QRegularExpression script(uR"(<script\b[^>]*>(.*?)</script>)"_s,
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression assignment(
        uR"((?<![\w$.])(?:(?:window|document|self|top)\s*\.\s*)?location(?:\s*\.\s*href)?\s*=(?!=)\s*(["'])([^"']+)\1)"_s);
    for (auto scripts = script.globalMatch(page); scripts.hasNext();) {
        const QRegularExpressionMatch match = assignment.match(scripts.next().captured(1));
        if (match.hasMatch()) {
            return match.captured(2);
        }
    }
    return {};
}

} // namespace

QString PageRedirect(const QString& page, const QUrl& base) {
    QString target = RefreshTarget(page);
    if (target.isEmpty()) {
        target = LocationTarget(page);
    }
    return target.isEmpty() ? QString() : base.resolved(QUrl(target)).toString();
}

} // namespace web
