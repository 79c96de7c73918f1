// How many bytes a text takes in the users' code page, and cutting a text to such a width.
#pragma once

#include <QString>

namespace copyrun {

/// Width of text in GBK bytes: 1 for a character that encodes as one byte from 1 to 254,
/// 2 for every other character (double-byte ones, but also NUL).
int AnsiWidth(const QString& text);

/// The longest start of text that fits width w GBK bytes by the cutting rule (single bytes 1 to
/// 249 count 1, all else 2); when the cut overshoots by one byte, a single-byte character before
/// the last is dropped, else the last. A cut that would fall between the two halves of a
/// surrogate pair falls before the pair, and a half is never dropped alone. w <= 0 gives "".
QString CutToAnsiWidth(const QString& text, int w);

} // namespace copyrun
