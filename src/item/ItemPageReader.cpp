// The product page reader: one field of a JD item page per call, found with the vendor's markers.
#include "item/ItemPageReader.h"

#include "app/Clock.h"
#include "vendor/ItemPageMarkers.h"
#include "web/Md5.h"
#include "web/Network.h"
#include "web/Numbers.h"
#include "web/PageFetcher.h"
#include "web/TextMarkers.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace item {

namespace {

using namespace vendor::ItemMarker;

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
    return web::Md5Hex(address).toLower();
}

bool WantsDigestForm(const QString& key) {
    return key.endsWith(u'5');
}

// The text between the triple's markers without the two texts the vendor has removed from it.
QString TitleTry(const QString& page, const QStringList& m, vendor::MarkerTriple triple,
                 int removed, int removed2) {
    return web::RemoveAll(web::RemoveAll(vendor::TextAfterTriple(page, m, triple), m[removed]),
                          m[removed2]);
}

QString ReadTitle(const QString& page, const QStringList& m) {
    QString title = TitleTry(page, m, TitleMarkers, TitleRemoved, TitleRemoved2);
    if (web::IsBlank(title)) {
        title = TitleTry(page, m, TitleRetryMarkers, TitleRetryRemoved, TitleRetryRemoved2);
    }
    title = web::DecodeCharacterReferences(title);
    const QString siteSuffix = u"京东网"_s;
    if (title.endsWith(siteSuffix)) {
        title = web::CleanField(title.chopped(siteSuffix.size()));
        if (title.endsWith(u'-')) {
            title = web::CleanField(title.chopped(1));
        }
    }
    return title;
}

// The vendor pages of an item's price and location and how long a read of each waits.
struct FieldPage {
    int addressTemplate;
    web::WaitMode waitMode;
};
constexpr FieldPage pricePage{PricePageTemplate, web::WaitMode::Short};
constexpr FieldPage locationPage{LocationPageTemplate, web::WaitMode::Long};

QString FetchFieldPage(FieldPage fieldPage, const QString& itemId, const QStringList& m,
                       web::ReadAhead* readAhead) {
    return web::FetchPage(PageAddress(m[fieldPage.addressTemplate], itemId), fieldPage.waitMode,
                          readAhead);
}

QString ReadPrice(const QString& itemId, const QStringList& m, web::ReadAhead* readAhead) {
    const QString page = FetchFieldPage(pricePage, itemId, m, readAhead);
    for (const vendor::MarkerTriple t : PriceTries) {
        const QString price = web::CleanField(vendor::TextAfterTriple(page, m, t));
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

QString ReadProductDates(const QString& page, const QStringList& m) {
    const QString today = app::Today().toString(u"yyyy-MM-dd"_s);
    const QString start =
        ReadDate(web::CleanField(vendor::TextAfterTriple(page, m, StartDateMarkers)))
            .value_or(today);
    const QString end =
        ReadDate(web::CleanField(vendor::TextAfterTriple(page, m, EndDateMarkers))).value_or(today);
    return start + u'#' + end;
}

QString ReadLocation(const QString& itemId, const QStringList& m, web::ReadAhead* readAhead) {
    const QString page = FetchFieldPage(locationPage, itemId, m, readAhead);
    const QString location = web::CleanField(vendor::TextAfterTriple(page, m, LocationMarkers));
    return web::IsBlank(location) ? QString() : location;
}

QString ReadCategory(const QString& page, const QStringList& m) {
    QString category;
    for (const vendor::MarkerTriple t : CategoryTries) {
        category = vendor::TextAfterTriple(page, m, t);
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

QString ReadMainPictures(const QString& page, const QStringList& m, bool digestForm) {
    const std::optional<QString> region = Region(page, m[MainPicturesStart], m[MainPicturesEnd]);
    if (!region) {
        return {};
    }
    const QString& first = m[MainPictureFirst];
    const QString& second = m[MainPictureSecond];
    const QString& end = m[MainPictureEnd];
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

QString ReadPropertyPictures(const QString& page, const QStringList& m, bool digestForm) {
    const std::optional<QString> region = Region(page, m[PropertiesStart], m[PropertiesEnd]);
    if (!region) {
        return {};
    }
    const QString& blockStart = m[PropertyBlockStart];
    QString pictures;
    QString aliases;
    qsizetype rest = 0;
    for (qsizetype at = FindInRest(*region, blockStart, rest); at >= 0;
         at = FindInRest(*region, blockStart, rest)) {
        const qsizetype passStart = rest;
        rest = at + blockStart.size();
        const qsizetype blockEnd = FindInRest(*region, m[PropertyBlockEnd], rest);
        const QString block = region->mid(rest, blockEnd < 0 ? -1 : blockEnd - rest);

        const qsizetype skipAt = web::FindMarker(block, m[PropertySkip]);
        if (skipAt >= 0) {
            // The region goes on four characters past where the skip marker begins; near its
            // end that uses the region up, which ends the loop.
            rest = qMin(rest + skipAt + 4, region->size());
            continue;
        }
        // A block that names no key gets none: the key of another block, or whatever text
        // stands where a key would, means nothing to the marketplace.
        const QString key =
            web::TextAfterMarkers(block, m[PropertyKeyStart], QString(), m[PropertyKeyEnd]);
        const QString name =
            web::DecodeCharacterReferences(vendor::TextAfterTriple(block, m, PropertyNameMarkers));
        if (!web::CleanField(name).isEmpty()) {
            aliases += key + u':' + name + u';';
        }
        QString address = vendor::TextAfterTriple(block, m, PropertyPictureMarkers);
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

ProductMarkers::ProductMarkers(web::ReadAhead* readAhead) : m_readAhead(readAhead) {}

ProductMarkers::ProductMarkers(QStringList markers) {
    markers.resize(vendor::ItemPageMarkerCount);
    m_markers = std::move(markers);
}

const QStringList& ProductMarkers::markers() {
    if (!m_markers) {
        m_markers = vendor::FetchItemPageMarkers(m_readAhead);
    }
    return *m_markers;
}

void FetchFieldPagesEarly(const QString& itemId, const QStringList& markers,
                          web::ReadAhead& readAhead) {
    if (web::IsBlank(itemId)) {
        return;
    }
    for (const FieldPage fieldPage : {locationPage, pricePage}) {
        web::FetchEarly(PageAddress(markers[fieldPage.addressTemplate], itemId), fieldPage.waitMode,
                        readAhead);
    }
}

QString ReadItemField(const QString& input, const QString& key) {
    ProductMarkers markers;
    return ReadItemField(input, key, markers);
}

QString ReadItemField(const QString& input, const QString& key, ProductMarkers& productMarkers) {
    if (web::IsBlank(input)) {
        return {};
    }
    const QStringList& markers = productMarkers.markers();
    if (key == u"title") {
        return ReadTitle(input, markers);
    }
    if (key == u"spjg") {
        return ReadPrice(input, markers, productMarkers.readAhead());
    }
    if (key == u"spdate") {
        return ReadProductDates(input, markers);
    }
    if (key == u"spdz") {
        return ReadLocation(input, markers, productMarkers.readAhead());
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

} // namespace item
