// The program's one MD5 routine: request signs and picture names.
#pragma once

#include <QByteArray>
#include <QString>

namespace web {

/// The bytes a text is hashed over: ASCII units as they are except "+", which counts as a blank;
/// every other unit as its UTF-8 bytes, each surrogate on its own.
QByteArray Md5Bytes(const QString& text);

/// MD5 of Md5Bytes(text) as 32 upper-case hexadecimal digits.
QString Md5Hex(const QString& text);

} // namespace web
