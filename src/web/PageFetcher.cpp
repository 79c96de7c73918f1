// Blocking page reads with two attempts, and where an address finally lands.
#include "web/PageFetcher.h"

#include "web/Gbk.h"
#include "web/Log.h"
#include "web/Network.h"
#include "web/TextMarkers.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace web {

namespace {

bool IsFetchable(const QString& address) {
    return !IsBlank(address) && address.contains(u"http://"_s);
}

// Two attempts at address; a fetch that brings no page is logged with its reason.
Attempt Fetch(const QString& address, WaitMode waitMode) {
    const Attempt attempt = GetTwice(QUrl(TrimBlanks(address)), LimitOf(waitMode));
    if (const QString shortfall = attempt.shortfall(); !shortfall.isEmpty()) {
        qCWarning(lcWeb).noquote() << "gave up fetching" << address << "-" << shortfall;
    }
    return attempt;
}

} // namespace

QString FetchPage(const QString& address, WaitMode waitMode) {
    if (!IsFetchable(address)) {
        return {};
    }
    const Attempt attempt = Fetch(address, waitMode);
    return attempt.complete ? FromGbk(attempt.body) : QString();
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

std::optional<QString> BytesToText(const QByteArray& bytes, const QString& charset) {
    QStringDecoder decoder(charset.toLatin1().constData());
    if (!decoder.isValid()) {
        return std::nullopt;
    }
    return decoder.decode(bytes);
}

namespace {

// The address a page sends the browser on to by itself, or "".
QString PageRedirect(const QString& page, const QUrl& base) {
    static const QRegularExpression refresh(
        uR"(<meta[^>]+http-equiv\s*=\s*["']?refresh["']?[^>]*content\s*=\s*["']?\s*\d*\s*;\s*url\s*=\s*([^"'>\s]+))"_s,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression location(
        uR"((?:window\.|document\.)?location(?:\.href)?\s*=\s*["']([^"']+)["'])"_s);
    for (const QRegularExpression* pattern : {&refresh, &location}) {
        const QRegularExpressionMatch match = pattern->match(page);
        if (match.hasMatch()) {
            return base.resolved(QUrl(match.captured(1))).toString();
        }
    }
    return {};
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
        if (next.isEmpty() || next == current) {
            break;
        }
        current = next;
    }
    return current;
}

void OpenInBrowser(const QString& address) {
    if (IsFetchable(address)) {
        QDesktopServices::openUrl(QUrl(TrimBlanks(address)));
    }
}

} // namespace web
