// The users' legacy code page: every "system ANSI" read and write goes through here.
#pragma once

#include <QByteArray>
#include <QString>

namespace web {

/// Bytes in GBK as text.
QString FromGbk(const QByteArray& bytes);

/// Text as GBK bytes; a character GBK cannot hold becomes "?".
QByteArray ToGbk(const QString& text);

} // namespace web
