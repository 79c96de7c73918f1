// Reading the products of one JD list page: ids and names between the collection's markers.
#include "urls/ListPageReader.h"

#include "web/Numbers.h"
#include "web/TextMarkers.h"

using namespace Qt::StringLiterals;

namespace urls {

namespace {

// Drops text up to and including marker; false (text unchanged) when marker is missing.
bool DropThrough(QString& text, const QString& marker) {
    const qsizetype at = web::FindMarker(text, marker);
    if (at < 0) {
        return false;
    }
    text.remove(0, at + marker.size());
    return true;
}

// The name after the product's id; the text is consumed up to the last marker found.
QString ReadName(QString& text, const ListPageMarkers& markers) {
    if (!DropThrough(text, markers.nameFirst) || !DropThrough(text, markers.nameSecond)) {
        return {};
    }
    const qsizetype end = web::FindMarker(text, markers.nameEnd);
    if (end < 0) {
        return {};
    }
    return CleanListName(text.left(end), markers.nameRemoved, markers.nameRemoved2);
}

} // namespace

bool IsNumber(const QString& text) {
    return web::ReadDecimal(text).has_value();
}

QString CleanListName(QString name, const QString& removed, const QString& removed2) {
    for (const QChar c : {u'\t', u'\n', u'\r'}) {
        name.remove(c);
    }
    name = web::RemoveAll(web::RemoveAll(name, removed), removed2);
    return web::RemoveAll(web::DecodeEntities(name), u"  "_s);
}

void ReadListPage(QString region, const ListPageMarkers& markers, ListPageSink& sink) {
    if (markers.product.isEmpty()) {
        return;
    }
    while (DropThrough(region, markers.product)) {
        if (!DropThrough(region, markers.idStart)) {
            continue;
        }
        const qsizetype idEnd = web::FindMarker(region, markers.idEnd);
        if (idEnd < 0) {
            continue;
        }
        QString id = region.left(idEnd);
        if (!IsNumber(id)) {
            const qsizetype cut = web::FindMarker(id, markers.idCut);
            if (cut >= 0) {
                id.truncate(cut);
            }
        }
        if (sink.isFull()) {
            sink.overflow(id);
        } else if (IsNumber(id)) {
            const QString name = ReadName(region, markers);
            sink.found(id, name);
        }
    }
}

} // namespace urls
