// Blocking page reads with two attempts, and where an address finally lands.
#pragma once

#include "web/Network.h"
#include "web/PageRules.h"
#include "web/ReadAhead.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace web {

/// The page at address decoded in the character set it declares (Content-Type header or meta
/// tag), GBK when it declares none or an unknown one; "" on any failure (no "http://", no answer
/// within two attempts of the wait mode's limit, an empty body). The HTTP status is not looked at.
/// With readAhead, the GET of address it holds is taken instead of a new one.
QString FetchPage(const QString& address, WaitMode waitMode, ReadAhead* readAhead = nullptr);

/// A page as FetchPage reads it, and why nothing came when that is so.
struct FetchedPage {
    QString text;
    Shortfall shortfall = Shortfall::None;
};

/// FetchPage that also tells why it gave nothing (an address that is not http is NotHttp).
FetchedPage FetchPageReporting(const QString& address, WaitMode waitMode,
                               ReadAhead* readAhead = nullptr);

/// The outcome of a UTF-8 fetch: a failed request must be handled by the caller, who abandons
/// the step that was fetching.
struct [[nodiscard]] Utf8Page {
    QString text;  ///< "" when nothing arrived in time or the body was empty
    QString error; ///< set when the request itself failed (no answer, or its body was cut off)
    bool failed() const { return !error.isEmpty(); }
};

/// The page at address decoded as UTF-8, with FetchPage's attempts and limits.
Utf8Page FetchPageUtf8(const QString& address, WaitMode waitMode, ReadAhead* readAhead = nullptr);

/// Sends, through readAhead, the GET that FetchPage, FetchPageReporting or FetchPageUtf8 of
/// address with waitMode and readAhead then takes; nothing when the address is one they would
/// not fetch.
void FetchEarly(const QString& address, WaitMode waitMode, ReadAhead& readAhead);

/// FetchEarly that also calls whenRead with the page once that GET has ended with a page
/// FetchPage reads as not blank, so that the requests a read of the page would go on to send go
/// out ahead too, and only when that read will send them.
void FetchEarlyThen(const QString& address, WaitMode waitMode, ReadAhead& readAhead,
                    const std::function<void(const QString& page)>& whenRead);

/// FetchEarly that also calls whenRead with the text once that GET has ended with an answer
/// FetchPageUtf8 reads without failing.
void FetchEarlyUtf8Then(const QString& address, WaitMode waitMode, ReadAhead& readAhead,
                        const std::function<void(const QString& text)>& whenRead);

/// Where address finally lands after HTTP redirects and the page's own refresh or location
/// assignment in a script (a few hops, within the long wait, never to an address that is not
/// http); "" when it does not begin with "http://".
QString ResolveFinalAddress(const QString& address);

} // namespace web
