// Marker search and the small text rules that every page reader shares.
#pragma once

#include <QByteArray>
#include <QString>

namespace web {

/// First position (0-based) of marker in text at or after from, or -1. An empty marker is found
/// at from in a non-empty text; nothing is found in an empty text.
qsizetype FindMarker(const QString& text, const QString& marker, qsizetype from = 0);

/// True when text is empty after removing leading and trailing blanks (U+0020 only).
bool IsBlank(const QString& text);

/// text without leading and trailing U+0020 blanks; tabs and line breaks stay.
QString TrimBlanks(const QString& text);

/// The first n units of text (all of it when n is larger, "" when n <= 0); a cut that would fall
/// between the two halves of a surrogate pair falls before the pair, so no half is left alone.
QString CutToLength(const QString& text, qsizetype n);

/// True for the control characters U+0000 to U+001F and U+007F.
bool IsControlCharacter(QChar c);

/// Every occurrence of piece removed (left to right, no rescan); an empty piece changes nothing.
QString RemoveAll(QString text, const QString& piece);

/// What follows first, then second, up to end. A blank first or second marker is skipped; a blank
/// end marker or a missing marker gives "".
QString TextAfterMarkers(const QString& text, const QString& first, const QString& second,
                         const QString& end);

/// The text between the first start marker and the first end marker; "" when either is missing
/// or the end comes first.
QString TextBetween(const QString& text, const QString& start, const QString& end);

/// text without separator, carriage returns and line feeds: a field of a one-line settings file,
/// which must load back as it was saved.
QString SettingsField(QString text, QChar separator);

/// Stripped of tabs, line feeds, carriage returns and both quotation marks, then trimmed of
/// blanks; cleaning a cleaned text changes nothing.
QString CleanField(const QString& text);

/// The eleven named references of JD pages, in their fixed order.
QString DecodeEntities(QString text);

/// Decimal references "&#n;" up to 65535 become their character; larger or non-decimal numbers,
/// and the halves of surrogate pairs (55296 to 57343), vanish. The named references of HTML's
/// basic set ("&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&nbsp;" as a blank) become their
/// character too. A decoded character is read again with an "&" just before it, so a reference
/// they make up ("&#38;#65;", "&&#35;65;") is decoded as well. An "&#" without a ";" after it
/// stays as it is and decoding ends there. One pass over the text.
QString DecodeCharacterReferences(QString text);

/// The UTF-8 bytes of one 16-bit unit on its own (a surrogate gives three bytes).
QByteArray UnitUtf8Bytes(QChar unit);

/// Units from 0x80 up as percent-escaped UTF-8 bytes (each surrogate on its own); ASCII unchanged.
QString Utf8PercentEncode(const QString& text);

} // namespace web
