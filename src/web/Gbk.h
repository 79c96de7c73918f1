// The users' legacy code page: every "system ANSI" read and write goes through here.
#pragma once

#include <QByteArray>
#include <QString>

namespace web {

/// Bytes in GBK as text; a lead byte without its trail byte, also one at the end, becomes U+FFFD.
QString FromGbk(const QByteArray& bytes);

/// Text as GBK bytes; a character GBK cannot hold becomes "?", and so does a lone surrogate,
/// also one at the end.
QByteArray ToGbk(const QString& text);

} // namespace web
