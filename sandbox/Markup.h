#pragma once
// Markup as the sites write it: text escaped for HTML and XML, and HTML answers in GBK or UTF-8.

#include "HttpTypes.h"

#include <QString>

namespace sandbox {

// "&", "<" and ">" as entities; quotes stay.
QString MarkupEscaped(const QString& text);

// A 200 answer of html, encoded as the charset of its Content-Type says.
HttpResponse GbkHtml(const QString& html);
HttpResponse Utf8Html(const QString& html);

} // namespace sandbox
