// Marker search and the small text rules that every page reader shares.
#include "web/TextMarkers.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace web {

qsizetype FindMarker(const QString& text, const QString& marker, qsizetype from) {
    if (text.isEmpty() || from > text.size()) {
        return -1;
    }
    return text.indexOf(marker, from);
}

bool IsBlank(const QString& text) {
    return TrimBlanks(text).isEmpty();
}

QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ') {
        ++begin;
    }
    while (end > begin && text.at(end - 1) == u' ') {
        --end;
    }
    return text.mid(begin, end - begin);
}

QString CutToLength(const QString& text, qsizetype n) {
    if (n <= 0) {
        return {};
    }
    if (n >= text.size()) {
        return text;
    }
    const bool splitsPair = text.at(n - 1).isHighSurrogate() && text.at(n).isLowSurrogate();
    return text.left(splitsPair ? n - 1 : n);
}

bool IsControlCharacter(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

QString RemoveAll(QString text, const QString& piece) {
    if (!piece.isEmpty()) {
        text.remove(piece);
    }
    return text;
}

namespace {

// What follows marker in text; a blank marker is skipped, a missing one empties the text.
QString AfterMarker(const QString& text, const QString& marker) {
    if (IsBlank(marker)) {
        return text;
    }
    const qsizetype at = FindMarker(text, marker);
    return at < 0 ? QString() : text.mid(at + marker.size());
}

} // namespace

QString TextAfterMarkers(const QString& text, const QString& first, const QString& second,
                         const QString& end) {
    const QString rest = AfterMarker(AfterMarker(text, first), second);
    if (IsBlank(end)) {
        return {};
    }
    const qsizetype at = FindMarker(rest, end);
    return at < 0 ? QString() : rest.left(at);
}

QString TextBetween(const QString& text, const QString& start, const QString& end) {
    const qsizetype s = FindMarker(text, start);
    const qsizetype e = FindMarker(text, end);
    if (s < 0 || e < 0) {
        return {};
    }
    const qsizetype length = e - s - start.size();
    return length > 0 ? text.mid(s + start.size(), length) : QString();
}

QString SettingsField(QString text, QChar separator) {
    for (const QChar c : {separator, QChar(u'\r'), QChar(u'\n')}) {
        text.remove(c);
    }
    return text;
}

QString CleanField(const QString& text) {
    QString cleaned = text;
    for (const QChar c : {u'\t', u'\n', u'\r', u'"', u'\''}) {
        cleaned.remove(c);
    }
    // Trimmed last, so that a cleaned text comes back unchanged: blanks behind a removed quote
    // would otherwise go only in a second cleaning, and a saved text would change on every save.
    return TrimBlanks(cleaned);
}

QString DecodeEntities(QString text) {
    static const std::array<std::pair<QString, QString>, 11> entities{{
        {u"&amp;"_s, u"&"_s},
        {u"&quot;"_s, u"\""_s},
        {u"&lt;"_s, u"<"_s},
        {u"&gt;"_s, u">"_s},
        {u"&nbsp;"_s, u" "_s},
        {u"&middot;"_s, u"."_s},
        {u"&times;"_s, u"\u00D7"_s},
        {u"&beta;"_s, u"\u03B2"_s},
        {u"&le;"_s, u"\u2264"_s},
        {u"&deg;"_s, u"\u00B0"_s},
        {u"&#39;"_s, u"'"_s},
    }};
    for (const auto& [entity, replacement] : entities) {
        text.replace(entity, replacement);
    }
    return text;
}

namespace {

// The character a reference's number stands for; "" for anything but a decimal 0..65535.
QString ReferenceCharacter(QStringView number) {
    if (number.isEmpty()) {
        return {};
    }
    for (const QChar c : number) {
        if (c < u'0' || c > u'9') {
            return {};
        }
    }
    // Past its leading zeros a number of more than five digits is above 65535, however long.
    qsizetype first = 0;
    while (first < number.size() - 1 && number.at(first) == u'0') {
        ++first;
    }
    if (number.size() - first > 5) {
        return {};
    }
    const int code = number.mid(first).toInt();
    // Half of a surrogate pair on its own is no character; it would break every name made of it.
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= 0xFFFF && !surrogate ? QString(QChar(static_cast<char16_t>(code))) : QString();
}

// A reference found at a position: how many units it takes (0: none starts there) and what it
// stands for (possibly nothing).
struct Reference {
    qsizetype length = 0;
    QString character;
};

constexpr qsizetype Unclosed = -1;

// The named references of HTML's basic set; "&nbsp;" stands for a plain blank, as in
// DecodeEntities.
Reference NamedReferenceAt(const QString& text, qsizetype at) {
    static const std::array<std::pair<QString, QString>, 6> named{{
        {u"&amp;"_s, u"&"_s},
        {u"&lt;"_s, u"<"_s},
        {u"&gt;"_s, u">"_s},
        {u"&quot;"_s, u"\""_s},
        {u"&apos;"_s, u"'"_s},
        {u"&nbsp;"_s, u" "_s},
    }};
    const QStringView rest = QStringView(text).mid(at);
    for (const auto& [name, character] : named) {
        if (rest.startsWith(name)) {
            return {name.size(), character};
        }
    }
    return {};
}

// A numeric reference runs from "&#" to the first ";" after it, whatever stands between; one
// without a ";" has length Unclosed.
Reference ReferenceAt(const QString& text, qsizetype at) {
    if (text.at(at) != u'&') {
        return {};
    }
    if (at + 1 < text.size() && text.at(at + 1) == u'#') {
        const qsizetype semicolon = text.indexOf(u';', at + 2);
        if (semicolon < 0) {
            return {Unclosed, {}};
        }
        return {semicolon + 1 - at,
                ReferenceCharacter(QStringView(text).mid(at + 2, semicolon - at - 2))};
    }
    return NamedReferenceAt(text, at);
}

} // namespace

QString DecodeCharacterReferences(QString text) {
    QString decoded;
    decoded.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const Reference reference = ReferenceAt(text, at);
        if (reference.length == Unclosed) {
            decoded += QStringView(text).mid(at);
            break;
        }
        if (reference.length == 0) {
            decoded += text.at(at++);
            continue;
        }
        // The decoded character, and an "&" just before the reference, are read again in its
        // place: a reference they make up with what follows is decoded too. Every reference is at
        // least three units long, so both fit into the units it leaves, and each step shortens
        // what is left to read: one pass, however many references.
        at += reference.length;
        if (!reference.character.isEmpty()) {
            text[--at] = reference.character.front();
        }
        if (decoded.endsWith(u'&')) {
            decoded.chop(1);
            text[--at] = u'&';
        }
    }
    return decoded;
}

QByteArray UnitUtf8Bytes(QChar unit) {
    const unsigned c = unit.unicode();
    QByteArray bytes;
    if (c < 0x80) {
        bytes += static_cast<char>(c);
    } else if (c < 0x800) {
        bytes += static_cast<char>(0xC0 | (c >> 6));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes += static_cast<char>(0xE0 | (c >> 12));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
    return bytes;
}

QString Utf8PercentEncode(const QString& text) {
    QString encoded;
    encoded.reserve(text.size());
    for (const QChar unit : text) {
        if (unit.unicode() < 0x80) {
            encoded += unit;
            continue;
        }
        for (const char byte : UnitUtf8Bytes(unit)) {
            encoded += u'%';
            encoded += QString::number(static_cast<unsigned char>(byte), 16).toUpper();
        }
    }
    return encoded;
}

} // namespace web
