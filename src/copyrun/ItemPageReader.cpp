// The product page reader: one field of a JD item page per call, found with the vendor's markers.
#include "copyrun/ItemPageReader.h"

#include "app/ParameterSlots.h"
#include "shop/Md5.h"
#include "web/Network.h"
#include "web/Numbers.h"
#include "web/PageFetcher.h"
#include "web/TextMarkers.h"
#include "web/VendorServer.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <initializer_list>
#include <optional>

using namespace Qt::StringLiterals;

namespace copyrun {

namespace {

constexpr qsizetype ItemPageMarkerCount = 100;

// The vendor's markers, entries 0 to 99; all empty when neither host gives the marked page.
class Markers {
public:
    Markers() : m_entries(ItemPageMarkerCount) {
        const QString page = web::FetchMarkedPage(
            web::vendor::ItemPageMarkers(), QString::fromUtf16(web::vendor::ItemPageMarkersQuery),
            QString::fromUtf16(web::vendor::ItemPageMarkersMarker));
        app::ParseParameterPage(page, m_entries);
    }

    const QString& operator[](int n) const { return m_entries.at(n); }

private:
    QStringList m_entries;
};

// Entry numbers of a first marker, a second marker and an end marker.
struct Triple {
    int first;
    int second;
    int end;
};

QString After(const QString& text, const Markers& m, Triple t) {
    return web::TextAfterMarkers(text, m[t.first], m[t.second], m[t.end]);
}

// A search in what is left of text from `from` on, with the empty-marker rules applying to that
// rest: nothing is found once the rest is empty.
qsizetype FindInRest(const QString& text, const QString& marker, qsizetype from) {
    return from < text.size() ? web::FindMarker(text, marker, from) : -1;
}

// The part of the page from the second character of the start marker on, cut before the end
// marker; nothing when the start marker is missing.
std::optional<QString> Region(const QString& page, const QString& start, const QString& end) {
    const qsizetype at = web::FindMarker(page, start);
    if (at < 0) {
        return std::nullopt;
    }
    QString region = page.mid(at + 1);
    const qsizetype endAt = web::FindMarker(region, end);
    if (endAt >= 0) {
        region.truncate(endAt);
    }
    return region;
}

QString PageAddress(const QString& addressTemplate, const QString& itemId) {
    return QString(addressTemplate).replace(u"{spid}"_s, itemId);
}

QString Digest(const QString& address) {
    return shop::Md5Hex(address).toLower();
}

bool WantsDigestForm(const QString& key) {
    return key.endsWith(u'5');
}

QString ReadTitle(const QString& page, const Markers& m) {
    QString title = web::RemoveAll(web::RemoveAll(After(page, m, {8, 0, 1}), m[2]), m[3]);
    if (web::IsBlank(title)) {
        title = web::RemoveAll(web::RemoveAll(After(page, m, {9, 4, 5}), m[6]), m[7]);
    }
    if (title.contains(u"&#"_s)) {
        title = web::DecodeCharacterReferences(title);
    }
    const QString siteSuffix = u"京东网"_s;
    if (title.endsWith(siteSuffix)) {
        title = web::CleanField(title.chopped(siteSuffix.size()));
        if (title.endsWith(u'-')) {
            title = web::CleanField(title.chopped(1));
        }
    }
    return title;
}

QString ReadPrice(const QString& itemId, const Markers& m) {
    const QString page = web::FetchPage(PageAddress(m[65], itemId), web::WaitShort);
    for (const Triple t : {Triple{32, 33, 34}, Triple{35, 36, 37}, Triple{62, 63, 64}}) {
        const QString price = web::CleanField(After(page, m, t));
        if (web::ReadDecimal(price)) {
            return price;
        }
    }
    return u"0"_s;
}

// A production date as JD writes it (2024-03-01, 2024/3/1, 2024.3.1, 2024年3月1日) and only a
// day that exists, written yyyy-MM-dd; nothing for any other text.
std::optional<QString> ReadDate(const QString& text) {
    static const QRegularExpression numeric(
        uR"(^(?<y>[0-9]{4})(?<sep>[-/.])(?<m>[0-9]{1,2})\k<sep>(?<d>[0-9]{1,2})$)"_s);
    static const QRegularExpression chinese(
        uR"(^(?<y>[0-9]{4})年(?<m>[0-9]{1,2})月(?<d>[0-9]{1,2})日$)"_s);
    for (const QRegularExpression* form : {&numeric, &chinese}) {
        const QRegularExpressionMatch match = form->match(text);
        if (!match.hasMatch()) {
            continue;
        }
        const QDate date(match.captured(u"y").toInt(), match.captured(u"m").toInt(),
                         match.captured(u"d").toInt());
        if (date.isValid()) {
            return date.toString(u"yyyy-MM-dd"_s);
        }
    }
    return std::nullopt;
}

QString ReadProductDates(const QString& page, const Markers& m) {
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    const QString start = ReadDate(web::CleanField(After(page, m, {55, 56, 57}))).value_or(today);
    const QString end = ReadDate(web::CleanField(After(page, m, {55, 57, 58}))).value_or(today);
    return start + u'#' + end;
}

QString ReadLocation(const QString& itemId, const Markers& m) {
    const QString page = web::FetchPage(PageAddress(m[66], itemId), web::WaitLong);
    const QString location = web::CleanField(After(page, m, {46, 47, 48}));
    return web::IsBlank(location) ? QString() : location;
}

QString ReadCategory(const QString& page, const Markers& m) {
    QString category;
    for (const Triple t : {Triple{26, 27, 28}, Triple{29, 30, 31}, Triple{59, 60, 61}}) {
        category = After(page, m, t);
        if (!web::CleanField(category).isEmpty()) {
            break;
        }
    }
    return category;
}

// The picture as large as JD serves it: "/n5/" and "/n3/" are thumbnail sizes of "/n0/".
QString FullSizeAddress(QString address) {
    if (address.contains(u"/n5/"_s)) {
        return address.replace(u"/n5/"_s, u"/n0/"_s);
    }
    if (address.contains(u"/n3/"_s)) {
        return address.replace(u"/n3/"_s, u"/n0/"_s);
    }
    return address;
}

QString ReadMainPictures(const QString& page, const Markers& m, bool digestForm) {
    const std::optional<QString> region = Region(page, m[10], m[22]);
    if (!region) {
        return {};
    }
    const QString& first = m[11];
    const QString& second = m[12];
    const QString& end = m[13];
    QStringList addresses;
    qsizetype rest = 0; // where what is left of the region begins
    for (qsizetype at = FindInRest(*region, first, rest); at >= 0;
         at = FindInRest(*region, first, rest)) {
        const qsizetype passStart = rest;
        rest = at + first.size();
        const qsizetype secondAt = FindInRest(*region, second, rest);
        if (secondAt >= 0) {
            rest = secondAt + second.size();
            const qsizetype endAt = FindInRest(*region, end, rest);
            if (endAt >= 0) {
                addresses.append(FullSizeAddress(region->mid(rest, endAt - rest)));
            }
        }
        // Empty markers can leave the region where it was; every further pass would read the
        // same address again, so this pass is the last.
        if (rest == passStart) {
            break;
        }
    }

    QString list;
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        const QString& address = addresses.at(i);
        if (digestForm) {
            list += Digest(address) + u":1:" + QString::number(i) + u":|";
        }
        list += address + u';';
    }
    return list;
}

QString ReadPropertyPictures(const QString& page, const Markers& m, bool digestForm) {
    const std::optional<QString> region = Region(page, m[14], m[15]);
    if (!region) {
        return {};
    }
    const QString& blockStart = m[19];
    QString pictures;
    QString aliases;
    QString key; // a block without its own key keeps the one before it
    qsizetype rest = 0;
    for (qsizetype at = FindInRest(*region, blockStart, rest); at >= 0;
         at = FindInRest(*region, blockStart, rest)) {
        const qsizetype passStart = rest;
        rest = at + blockStart.size();
        const qsizetype blockEnd = FindInRest(*region, m[38], rest);
        const QString block = region->mid(rest, blockEnd < 0 ? -1 : blockEnd - rest);

        const qsizetype skipAt = web::FindMarker(block, m[39]);
        if (skipAt >= 0) {
            // The region goes on four characters past where the skip marker begins; near its
            // end that uses the region up, which ends the loop.
            rest = qMin(rest + skipAt + 4, region->size());
            continue;
        }
        const qsizetype keyEnd = web::FindMarker(block, m[24]);
        if (keyEnd >= 0) {
            key = block.left(keyEnd);
        }
        const QString name = After(block, m, {25, 20, 21});
        if (!web::CleanField(name).isEmpty()) {
            aliases += key + u':' + name + u';';
        }
        QString address = After(block, m, {16, 17, 18});
        const qsizetype thumbnailAt = address.indexOf(u"jpg_"_s);
        if (thumbnailAt >= 0) {
            address = address.left(thumbnailAt) + u"jpg"_s;
        }
        if (!web::CleanField(address).isEmpty()) {
            if (digestForm) {
                pictures += Digest(address) + u":2:0:" + key + u'|';
            }
            pictures += address + u';';
        }
        // An empty block marker leaves the region where it was: the same block would follow
        // forever, so this one is the last.
        if (rest == passStart) {
            break;
        }
    }
    return pictures + u"***" + aliases;
}

} // namespace

QString ReadItemField(const QString& input, const QString& key) {
    if (web::IsBlank(input)) {
        return {};
    }
    const Markers markers;
    if (key == u"title") {
        return ReadTitle(input, markers);
    }
    if (key == u"spjg") {
        return ReadPrice(input, markers);
    }
    if (key == u"spdate") {
        return ReadProductDates(input, markers);
    }
    if (key == u"spdz") {
        return ReadLocation(input, markers);
    }
    if (key == u"cid") {
        return ReadCategory(input, markers);
    }
    if (key.startsWith(u"sppic")) {
        return ReadMainPictures(input, markers, WantsDigestForm(key));
    }
    if (key.startsWith(u"sxpic")) {
        return ReadPropertyPictures(input, markers, WantsDigestForm(key));
    }
    return {};
}

} // namespace copyrun
