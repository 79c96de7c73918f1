// One URL list entry: "网址ID:" + JD item id + "：" + product name, and its two parts.
#include "urls/UrlEntry.h"

#include "web/TextMarkers.h"

using namespace Qt::StringLiterals;

namespace urls {

namespace {

constexpr QChar idColon = u':';
constexpr QChar nameColon = u'：';

} // namespace

QString MakeEntry(const QString& id, const QString& name) {
    return u"网址ID"_s + idColon + id + nameColon + name;
}

QString EntryId(const QString& entry) {
    const qsizetype start = entry.indexOf(idColon);
    const qsizetype end = entry.indexOf(nameColon);
    if (start < 0 || end <= start) {
        return {};
    }
    return web::TrimBlanks(entry.mid(start + 1, end - start - 1));
}

QString EntryName(const QString& entry) {
    const qsizetype start = entry.indexOf(nameColon);
    return start < 0 ? QString() : entry.mid(start + 1);
}

} // namespace urls
