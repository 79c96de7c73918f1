// What an answer says about itself: the character set it is written in and where a page sends the
// browser on to. Plain functions of the answer's bytes, apart from the fetching.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace web {

/// bytes decoded in the named character set (names as ICU knows them, in any case); nothing when
/// the set is unknown.
std::optional<QString> BytesToText(const QByteArray& bytes, const QString& charset);

/// The character set an answer declares in its Content-Type header or, failing that, in a meta
/// tag within the first 4096 bytes of its body; "" when it declares none.
QString DeclaredCharset(const QByteArray& contentType, const QByteArray& body);

/// body decoded in the character set the answer declares when that is known, else as GBK (also
/// for GB2312, which GBK holds).
QString DecodePage(const QByteArray& contentType, const QByteArray& body);

/// The address a page sends the browser on to by itself, resolved against base: its meta refresh,
/// else the first assignment to its own location in a script element; "" when there is none.
QString PageRedirect(const QString& page, const QUrl& base);

} // namespace web
