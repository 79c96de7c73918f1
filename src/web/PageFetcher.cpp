// Blocking page reads with two attempts, and where an address finally lands.
#include "web/PageFetcher.h"

#include "web/Gbk.h"
#include "web/Log.h"
#include "web/Network.h"
#include "web/TextMarkers.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace web {

namespace {

bool IsFetchable(const QString& address) {
    return !IsBlank(address) && address.contains(u"http://"_s);
}

QUrl FetchedUrl(const QString& address) {
    return QUrl(TrimBlanks(address));
}

// Two attempts at address; a fetch that brings no page is logged with its reason.
Attempt Fetch(const QString& address, WaitMode waitMode) {
    const Attempt attempt = GetTwice(FetchedUrl(address), LimitOf(waitMode));
    if (attempt.shortfall() != Shortfall::None) {
        qCWarning(lcWeb).noquote()
            << "gave up fetching" << address << "-" << attempt.shortfallText();
    }
    return attempt;
}

// The character set an answer declares in its Content-Type header or, failing that, in a meta
// tag near the top of the page; "" when it declares none.
QString DeclaredCharset(const Attempt& attempt) {
    static const QRegularExpression header(uR"(charset\s*=\s*["']?([\w.:-]+))"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression meta(uR"(<meta\b[^>]*charset\s*=\s*["']?([\w.:-]+))"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    constexpr qsizetype headLength = 4096;
    const QString declared = header.match(QString::fromLatin1(attempt.contentType)).captured(1);
    return declared.isEmpty()
               ? meta.match(QString::fromLatin1(attempt.body.left(headLength))).captured(1)
               : declared;
}

// GBK unless the page declares another character set that is known. GB2312 pages are read as
// GBK, which holds GB2312 and the characters JD's pages use beyond it.
QString DecodePage(const Attempt& attempt) {
    const QString charset = DeclaredCharset(attempt).toLower();
    if (charset.isEmpty() || charset == u"gbk"_s || charset == u"gb2312"_s) {
        return FromGbk(attempt.body);
    }
    return BytesToText(attempt.body, charset).value_or(FromGbk(attempt.body));
}

} // namespace

QString FetchPage(const QString& address, WaitMode waitMode) {
    return FetchPageReporting(address, waitMode).text;
}

FetchedPage FetchPageReporting(const QString& address, WaitMode waitMode) {
    if (!IsFetchable(address)) {
        return {QString(), Shortfall::NotHttp};
    }
    const Attempt attempt = Fetch(address, waitMode);
    return {attempt.complete ? DecodePage(attempt) : QString(), attempt.shortfall()};
}

Utf8Page FetchPageUtf8(const QString& address, WaitMode waitMode) {
    if (!IsFetchable(address)) {
        return {};
    }
    const Attempt attempt = Fetch(address, waitMode);
    if (attempt.transportError) {
        return {QString(), attempt.errorText};
    }
    if (!attempt.complete) {
        return {};
    }
    return {BytesToText(attempt.body, u"utf-8"_s).value_or(QString()), QString()};
}

void FetchEarly(const QString& address, WaitMode waitMode) {
    FetchEarlyThen(address, waitMode, {});
}

void FetchEarlyThen(const QString& address, WaitMode waitMode,
                    const std::function<void()>& whenRead) {
    EarlyGets* early = EarlyGets::current();
    if (!early || !IsFetchable(address)) {
        return;
    }
    if (!whenRead) {
        early->send(FetchedUrl(address), LimitOf(waitMode), 2);
        return;
    }
    early->send(FetchedUrl(address), LimitOf(waitMode), 2, [whenRead](const Attempt& attempt) {
        if (attempt.complete && !IsBlank(DecodePage(attempt))) {
            whenRead();
        }
    });
}

std::optional<QString> BytesToText(const QByteArray& bytes, const QString& charset) {
    QStringDecoder decoder(charset.toLatin1().constData());
    if (!decoder.isValid()) {
        return std::nullopt;
    }
    return decoder.decode(bytes);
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

// The address a page sends the browser on to by itself, or "".
QString PageRedirect(const QString& page, const QUrl& base) {
    QString target = RefreshTarget(page);
    if (target.isEmpty()) {
        target = LocationTarget(page);
    }
    return target.isEmpty() ? QString() : base.resolved(QUrl(target)).toString();
}

} // namespace

QString ResolveFinalAddress(const QString& address) {
    if (!address.startsWith(u"http://"_s)) {
        return {};
    }
    constexpr int maxHops = 5;
    const auto limit = CurrentWaitLimits().longWait;
    QElapsedTimer clock;
    clock.start();
    QString current = address;
    for (int hop = 0; hop < maxHops; ++hop) {
        const auto left = limit - std::chrono::milliseconds(clock.elapsed());
        if (left.count() <= 0) {
            break;
        }
        const Attempt attempt = GetOnce(QUrl(current), left);
        if (!attempt.complete || attempt.transportError) {
            break;
        }
        current = attempt.finalUrl.toString();
        const QString next = PageRedirect(QString::fromUtf8(attempt.body), attempt.finalUrl);
        if (next.isEmpty() || next == current || !IsHttpAddress(QUrl(next))) {
            break;
        }
        current = next;
    }
    return current;
}

} // namespace web
