// URL files: one product address per line, GBK, CR LF; the import's reader and the writers.
#include "urls/UrlFile.h"

#include "urls/JdItemId.h"
#include "urls/Log.h"
#include "web/Gbk.h"
#include "web/WholeFile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace urls {

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

bool EndsValue(QChar c) {
    return c == u',' || IsLineBreak(c);
}

bool IsAsciiDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// True when a query parameter begins at position at of address.
bool StartsParameter(const QString& address, qsizetype at) {
    // The at > 0 test keeps at - 1 in range; in "?uid=7&id=42" the "id=" inside "uid=" follows 'u'
    // and is passed over, while the one after '&' counts.
    return at > 0 && (address.at(at - 1) == u'?' || address.at(at - 1) == u'&');
}

} // namespace

QString UrlFileLine(const QString& itemId) {
    return u"http://"_s + QString::fromUtf16(TaobaoItemHost) + u"/item.htm?id="_s + itemId;
}

// Example: a,"b c"x,d CR LF e gives "a", "b c", "d" and "e"; ",," gives two empty values, but a
// delimiter that ends the text adds no empty value after it, and empty text gives an empty list.
QStringList SplitUrlFileValues(const QString& text) {
    QStringList values;
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at < size) {
        while (at < size && text.at(at) == u' ') {
            ++at;
        }
        const bool quoted = at < size && text.at(at) == u'"';
        const qsizetype start = quoted ? at + 1 : at;
        at = start;
        // A quoted value stops at the closing quote or at a line break, so a quote left unclosed
        // never runs into the next line; an unquoted one stops at a comma or line break.
        while (at < size && (quoted ? text.at(at) != u'"' && !IsLineBreak(text.at(at))
                                    : !EndsValue(text.at(at)))) {
            ++at;
        }
        values.append(text.mid(start, at - start));
        // What follows a closing quote up to the delimiter is not part of the value.
        while (at < size && !EndsValue(text.at(at))) {
            ++at;
        }
        // CR LF is stepped over as one break; without this "a" CR LF "b" would yield an empty
        // value between the CR and the LF.
        if (at + 1 < size && text.at(at) == u'\r' && text.at(at + 1) == u'\n') {
            ++at;
        }
        // Steps past the delimiter; at the end of the text this pushes at past size and ends the
        // loop.
        ++at;
    }
    return values;
}

bool IsAcceptedUrlValue(const QString& value) {
    return value.startsWith(u"http://"_s) && value.contains(u"id="_s) && value.size() > 20;
}

QString ItemIdOfUrlValue(const QString& value) {
    // "id=" counts only as a whole parameter name: "uid=7" or "sid=5" name something else.
    const QString key = u"id="_s;
    qsizetype at = value.indexOf(key);
    while (at >= 0 && !StartsParameter(value, at)) {
        at = value.indexOf(key, at + 1);
    }
    if (at < 0) {
        return u"0"_s;
    }
    const qsizetype start = at + key.size();
    qsizetype end = start;
    // The id is the run of digits alone: "?id=123&x=1" gives "123", "?id=abc" gives "0".
    while (end < value.size() && value.at(end) >= u'0' && value.at(end) <= u'9') {
        ++end;
    }
    return end == start ? u"0"_s : value.mid(start, end - start);
}

std::optional<QString> ItemIdOfJdItemPage(const QString& address) {
    const QString start = u"http://"_s + QString::fromUtf16(JdItemHost) + u'/';
    const QString end = u".html"_s;
    if (!address.startsWith(start) || !address.endsWith(end)) {
        return std::nullopt;
    }
    const QString id = address.sliced(start.size(), address.size() - start.size() - end.size());
    return IsAsciiDigits(id) ? std::optional(id) : std::nullopt;
}

std::optional<QString> ItemIdOfPlainValue(const QString& value) {
    const QString trimmed = value.trimmed();
    // The JD page test sees the trimmed text too, so blanks around a pasted page address are
    // allowed.
    return IsAsciiDigits(trimmed) ? std::optional(trimmed) : ItemIdOfJdItemPage(trimmed);
}

std::optional<QString> KeptUrlValue(const QString& value) {
    // A JD item page address holds no "id=", so it fails this test and is rewritten below as the
    // Taobao-host line of its id.
    if (IsAcceptedUrlValue(value)) {
        return value;
    }
    const std::optional<QString> id = ItemIdOfPlainValue(value);
    return id ? std::optional(UrlFileLine(*id)) : std::nullopt;
}

UrlFileValues ReadUrlFile(QIODevice& file, int limit) {
    UrlFileValues values;
    // Set before reading, so an opened but empty file gives read true with both lists empty.
    values.read = true;
    // A read that breaks off keeps what arrived before it.
    const QStringList all = SplitUrlFileValues(web::FromGbk(file.readAll()));
    for (const QString& value : all) {
        if (const std::optional<QString> kept = KeptUrlValue(value)) {
            (values.kept.size() < limit ? values.kept : values.overflow).append(*kept);
        }
    }
    return values;
}

UrlFileValues ReadUrlFile(const QString& path, int limit) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? ReadUrlFile(file, limit) : UrlFileValues();
}

QString OverflowFileName(int second) {
    return u"超出的网址"_s + QString::number(second) + u".txt"_s;
}

QByteArray UrlFileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += web::ToGbk(line);
        // Every line, the last included, ends with CR LF; no lines give no bytes.
        bytes += "\r\n";
    }
    return bytes;
}

bool WriteUrlFile(const QString& path, const QStringList& lines) {
    return web::WriteWholeFile(path, UrlFileBytes(lines));
}

bool UrlFileWriter::open(const QString& path, Mode mode) {
    // Closing first lets one writer be opened again on another path or mode.
    m_file.close();
    m_file.setFileName(path);
    const QIODevice::OpenMode how = mode == Mode::Append ? QIODevice::Append : QIODevice::Truncate;
    // failed() logs the error and always returns false, so it runs only when the open fails.
    return m_file.open(QIODevice::WriteOnly | how) || failed();
}

bool UrlFileWriter::writeLine(const QString& line) {
    if (!m_file.isOpen()) {
        return false;
    }
    const QByteArray bytes = UrlFileBytes({line});
    // The flush puts each line on disk before the next is written; a short write or failed flush
    // is logged through failed().
    return (m_file.write(bytes) == bytes.size() && m_file.flush()) || failed();
}

bool UrlFileWriter::failed() const {
    qCWarning(lcUrls).noquote() << "could not write" << m_file.fileName() << "-"
                                << m_file.errorString();
    return false;
}

} // namespace urls
