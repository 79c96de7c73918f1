// Blocking page reads with two attempts, and where an address finally lands.
#include "web/PageFetcher.h"

#include "web/Log.h"
#include "web/Network.h"
#include "web/PageRules.h"
#include "web/TextMarkers.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace web {

namespace {

bool IsFetchable(const QString& address) {
    return !IsBlank(address) && address.contains(u"http://"_s);
}

// Only blanks are trimmed before parsing, and send and getTwice both get their URL from here, so a
// read finds the GET sent early for its address when both start from the same address.
QUrl FetchedUrl(const QString& address) {
    return QUrl(TrimBlanks(address));
}

// Two attempts at address; a fetch that brings no page is logged with its reason.
Attempt Fetch(const QString& address, WaitMode waitMode, ReadAhead* readAhead) {
    const QUrl url = FetchedUrl(address);
    const Attempt attempt =
        readAhead ? readAhead->getTwice(url, LimitOf(waitMode)) : GetTwice(url, LimitOf(waitMode));
    if (attempt.shortfall() != Shortfall::None) {
        qCWarning(lcWeb).noquote()
            << "gave up fetching" << address << "-" << attempt.shortfallText();
    }
    return attempt;
}

// The page as FetchPage reads it from an attempt's answer.
QString PageOf(const Attempt& attempt) {
    // An incomplete answer gives "" whatever body it brought; otherwise the declared character set
    // decides the decoding, with GBK when none is declared or it is unknown.
    return attempt.complete ? DecodePage(attempt.contentType, attempt.body) : QString();
}

// The page as FetchPageUtf8 reads it from an attempt's answer.
Utf8Page Utf8PageOf(const Attempt& attempt) {
    // A transport failure becomes an error the caller has to handle, while an answer that merely
    // never came is an empty page that has not failed.
    if (attempt.transportError) {
        return {QString(), attempt.errorText};
    }
    if (!attempt.complete) {
        return {};
    }
    return {BytesToText(attempt.body, u"utf-8"_s).value_or(QString()), QString()};
}

} // namespace

QString FetchPage(const QString& address, WaitMode waitMode, ReadAhead* readAhead) {
    return FetchPageReporting(address, waitMode, readAhead).text;
}

FetchedPage FetchPageReporting(const QString& address, WaitMode waitMode, ReadAhead* readAhead) {
    if (!IsFetchable(address)) {
        return {QString(), Shortfall::NotHttp};
    }
    const Attempt attempt = Fetch(address, waitMode, readAhead);
    return {PageOf(attempt), attempt.shortfall()};
}

Utf8Page FetchPageUtf8(const QString& address, WaitMode waitMode, ReadAhead* readAhead) {
    if (!IsFetchable(address)) {
        return {};
    }
    return Utf8PageOf(Fetch(address, waitMode, readAhead));
}

void FetchEarly(const QString& address, WaitMode waitMode, ReadAhead& readAhead) {
    FetchEarlyThen(address, waitMode, readAhead, {});
}

void FetchEarlyThen(const QString& address, WaitMode waitMode, ReadAhead& readAhead,
                    const std::function<void(const QString& page)>& whenRead) {
    if (!IsFetchable(address)) {
        return;
    }
    if (!whenRead) {
        readAhead.send(FetchedUrl(address), LimitOf(waitMode));
        return;
    }
    // The callback is attached only when whenRead is set, and a blank page calls nothing, so the
    // follow-up requests go out only for a page a later FetchPage would read as not blank.
    readAhead.send(FetchedUrl(address), LimitOf(waitMode), [whenRead](const Attempt& attempt) {
        const QString page = PageOf(attempt);
        if (!IsBlank(page)) {
            whenRead(page);
        }
    });
}

void FetchEarlyUtf8Then(const QString& address, WaitMode waitMode, ReadAhead& readAhead,
                        const std::function<void(const QString& text)>& whenRead) {
    if (IsFetchable(address)) {
        readAhead.send(FetchedUrl(address), LimitOf(waitMode), [whenRead](const Attempt& attempt) {
            // Only a failed request skips the call; an attempt that brought nothing in time still
            // calls whenRead, with "".
            if (const Utf8Page text = Utf8PageOf(attempt); !text.failed()) {
                whenRead(text.text);
            }
        });
    }
}

QString ResolveFinalAddress(const QString& address) {
    if (!address.startsWith(u"http://"_s)) {
        return {};
    }
    // Up to five GETs share one long-wait budget, each getting only what is left: with 20000 ms
    // and a first GET that takes 6000 ms, the second has 14000 ms.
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
        // current takes the address reached after HTTP redirects before the page itself is read,
        // so a break below still returns where the last GET landed.
        current = attempt.finalUrl.toString();
        const QString next = PageRedirect(QString::fromUtf8(attempt.body), attempt.finalUrl);
        // The loop stops on no redirect, on a page that points at itself, or on a target that is
        // not http, which is never followed.
        if (next.isEmpty() || next == current || !IsHttpAddress(QUrl(next))) {
            break;
        }
        current = next;
    }
    return current;
}

} // namespace web
