// Reading one product of the list into its cells: item page, title, pictures, description,
// category, location, price and the item-property query.
#include "copyrun/ProductAssembly.h"

#include "app/Clock.h"
#include "copyrun/Adjustments.h"
#include "copyrun/ProductReadsAhead.h"
#include "item/ItemPageReader.h"
#include "shop/ItemApi.h"
#include "urls/JdItemId.h"
#include "vendor/ParameterSlots.h"
#include "web/Network.h"
#include "web/PageFetcher.h"
#include "web/TextMarkers.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace copyrun {

namespace {

using namespace vendor::Slot;

// NamesJd judges whether a fetched page was read readably by looking for this name in its trimmed
// text.
const QString jdName = u"京东"_s;
// The same field list both builds the request and picks the fields out of the answer.
// ReadItemProperties splits the picked fields at tabs into these three fields, in this order.
const QString propertyFields = u"props,input_pids,input_str"_s;

// The UTF-8 reading of address, or page as it was when that request failed.
QString Utf8OrKeep(const QString& address, const QString& page) {
    // Uses a short wait. A failed request keeps the page the caller already had instead of
    // replacing it with an empty one.
    const web::Utf8Page utf8 = web::FetchPageUtf8(address, web::WaitMode::Short);
    return utf8.failed() ? page : utf8.text;
}

QString Today() {
    return app::Today().toString(u"yyyy-MM-dd"_s);
}

// Returns null when the list has no read-ahead. The fetches then make their own requests.
web::ReadAhead* GetsOf(const ProductSources& sources) {
    return sources.ahead ? &sources.ahead->gets() : nullptr;
}

} // namespace

QString ItemPageAddress(const QString& id) {
    return urls::JdItemPageAddress(web::TrimBlanks(id));
}

bool NamesJd(const QString& page) {
    return web::TrimBlanks(page).contains(jdName);
}

QString PropertiesRequestAddress(const ProductSources& sources) {
    return shop::StampedRequestAddress(sources.credentials, sources.vendor, sources.id,
                                       propertyFields);
}

bool GaveProperties(const QString& answer) {
    return !web::CleanField(shop::ItemFieldsFromAnswer(answer, propertyFields)).isEmpty();
}

QString FoodSecurityRequestAddress(const ProductSources& sources) {
    return shop::StampedRequestAddress(sources.credentials, sources.vendor, sources.id,
                                       u"food_security"_s);
}

// First fetches the page with a report of what went wrong. If the page lacks the site name, it
// tries a UTF-8 reading instead. If the page is still blank, it fetches the address that the
// original one finally resolves to, with the same UTF-8 retry. shortfall is written only when the
// result is blank: it takes the first fetch's shortfall, or EmptyAnswer when that fetch reported
// none, so a blank page always carries a reason.
QString FetchItemPage(const QString& id, web::Shortfall* shortfall, web::ReadAhead* readAhead) {
    const QString address = ItemPageAddress(id);
    const web::FetchedPage first =
        web::FetchPageReporting(address, web::WaitMode::Short, readAhead);
    QString page = first.text;
    if (!NamesJd(page)) {
        page = Utf8OrKeep(address, page);
    }
    if (web::IsBlank(page)) {
        page = web::FetchPage(web::ResolveFinalAddress(address), web::WaitMode::Short);
        if (!NamesJd(page)) {
            page = Utf8OrKeep(address, page);
        }
    }
    if (shortfall && web::IsBlank(page)) {
        *shortfall =
            first.shortfall == web::Shortfall::None ? web::Shortfall::EmptyAnswer : first.shortfall;
    }
    return page;
}

// Example: main "m|1.jpg;" and property "p|2.jpg;***red". The aliases become "red", and the joined
// list splits into ["m|1.jpg", "p|2.jpg", ""]. pictureText becomes "m|;p|;" and downloadList
// becomes ["1.jpg", "2.jpg", ""]. Pieces without "|" are downloaded as they stand and add nothing
// to pictureText, and the empty last piece stays in downloadList.
PictureLists SplitPictureLists(const QString& main, const QString& property) {
    PictureLists lists;
    QString propertyPictures = property;
    const qsizetype stars = property.indexOf(u"***"_s);
    if (stars >= 0) {
        lists.aliases = property.mid(stars + 3);
        propertyPictures = property.left(stars);
    }
    lists.downloadList = QString(main + propertyPictures).split(u';');
    for (QString& piece : lists.downloadList) {
        const qsizetype bar = piece.indexOf(u'|');
        if (bar >= 0) {
            lists.pictureText += piece.left(bar + 1) + u';';
            piece = piece.mid(bar + 1);
        }
    }
    return lists;
}

QString DescriptionAddress(const QString& page, const QStringList& slots) {
    const QString second = slots.value(DescriptionSecond);
    const QString end = slots.value(DescriptionEnd);
    const QString named =
        web::TextAfterMarkers(page, slots.value(DescriptionAddressFirst), second, end);
    if (!web::IsBlank(named)) {
        return u"http://"_s + named;
    }
    const QString id = web::RemoveAll(
        web::CleanField(web::TextAfterMarkers(page, slots.value(DescriptionIdFirst), second, end)),
        u" "_s);
    return QString(slots.value(DescriptionTemplate)).replace(u"{id}"_s, id);
}

// Strips line breaks, tabs, double spaces and literal "\n" sequences. It then applies the vendor's
// find-and-replace when a find text is set, and finally undoes the escaped ">", "<" and quote
// characters.
QString CutDescription(QString description, const QStringList& slots) {
    for (const QString& piece : {u"\r"_s, u"\n"_s, u"\t"_s, u"  "_s, u"\\n"_s}) {
        description = web::RemoveAll(description, piece);
    }
    const QString find = slots.value(DescriptionFind);
    if (!find.isEmpty()) {
        description.replace(find, slots.value(DescriptionReplace));
    }
    description.replace(u"> \\"_s, u">"_s);
    description.replace(u"\\<"_s, u"<"_s);
    description.replace(u"\\\""_s, u"\""_s);

    // The description stands quoted between the two markers: the quotes go with them.
    const QString start = slots.value(DescriptionCutStart);
    const QString close = slots.value(DescriptionCutEnd);
    // Example: in `a=desc:"<p>";` with start "desc:" and close ";", p is 2 and q is 12, so count
    // is 12 - 2 - 5 - 2 = 3 and mid(8, 3) gives "<p>". An empty close, a close before the start
    // marker, or markers too close together (a negative count) leave the description uncut.
    const qsizetype p = web::FindMarker(description, start);
    const qsizetype q = close.isEmpty() ? -1 : description.lastIndexOf(close);
    if (q > p) {
        const qsizetype count = q - p - start.size() - 2;
        if (count >= 0) {
            description = description.mid(p + start.size() + 1, count);
        }
    }
    return description;
}

// Example: "浙江杭州市" loses its trailing "市", becoming "浙江杭州", which splits into "浙江" and "杭州". "北京市"
// becomes province "北京" with an empty city, which then takes the province's name. A
// three-character province with nothing after it keeps an empty city. A blank location defaults to
// 广东 and 深圳. A shop location containing "/", such as "江苏/南京", replaces whatever the item gave.
Location SplitLocation(QString location, const QString& shopLocation) {
    Location result;
    if (location.endsWith(u'市')) {
        location.chop(1);
    }
    if (web::IsBlank(location)) {
        result = {u"广东"_s, u"深圳"_s};
    } else {
        const QString firstThree = location.left(3);
        const qsizetype provinceLength =
            (firstThree == u"黑龙江"_s || firstThree == u"内蒙古"_s) ? 3 : 2;
        const QString province = web::CutToLength(location, provinceLength);
        result = {province, location.mid(province.size())};
        // A city-level region (a municipality) is its own city.
        if (provinceLength == 2 && web::IsBlank(result.city)) {
            result.city = result.province;
        }
    }
    const qsizetype slash = shopLocation.indexOf(u'/');
    if (!web::IsBlank(shopLocation) && slash >= 0) {
        result = {shopLocation.left(slash), shopLocation.mid(slash + 1)};
    }
    return result;
}

// Uses the read-ahead's request when there is one, and otherwise builds it. When the answer
// carries the property fields, the food-security parameters come from their own request. Otherwise
// they are built from the page's "spdate" field.
ItemProperties ReadItemProperties(const ProductSources& sources, Product& product) {
    ItemProperties properties;
    const QString request =
        sources.ahead ? sources.ahead->propertiesRequest() : PropertiesRequestAddress(sources);
    const QString answer = shop::ApiAnswer(request, GetsOf(sources));
    if (GaveProperties(answer)) {
        const QStringList pieces = shop::ItemFieldsFromAnswer(answer, propertyFields).split(u'\t');
        properties.cateProps = pieces.value(0);
        properties.inputPids = pieces.value(1);
        properties.inputValues = pieces.value(2);
        const QString foodRequest = sources.ahead && !sources.ahead->foodSecurityRequest().isEmpty()
                                        ? sources.ahead->foodSecurityRequest()
                                        : FoodSecurityRequestAddress(sources);
        properties.foodparame = shop::GetItemFoodSecurityAt(foodRequest, GetsOf(sources));
        return properties;
    }
    const QString dates = item::ReadItemField(product.page, u"spdate"_s, product.markers);
    const qsizetype hash = dates.indexOf(u'#');
    // Example: "S#E" gives a start of S and an end of E. Without "#", the whole field is the start
    // and the end is empty. Both stock dates are today.
    const QString start = hash < 0 ? dates : dates.left(hash);
    const QString end = hash < 0 ? QString() : dates.mid(hash + 1);
    const QString today = Today();
    properties.foodparame = u"product_date_end:"_s + end + u";product_date_start:"_s + start +
                            u";stock_date_end:"_s + today + u";stock_date_start:"_s + today;
    return properties;
}

void ReadProductTitle(const ProductSources& sources, Product& product) {
    // A title the list already knows is not read again.
    const QString title = web::IsBlank(sources.name)
                              ? item::ReadItemField(product.page, u"title"_s, product.markers)
                              : sources.name;
    product.cells.title = CleanTitle(title);
    // The folder name combines the cleaned title with the product id. It later names the
    // description mark folder and, through its digest, the description file.
    product.titleFolderName = TitleFolderName(product.cells.title, sources.id);
}

void ReadPictureLists(const ProductSources& sources, Product& product) {
    // The output format's digit picks which variant of the picture fields the page is read for.
    const QString digit = app::FormatDigit(sources.options.outputFormat);
    const QString main = item::ReadItemField(product.page, u"sppic"_s + digit, product.markers);
    const PictureLists lists = SplitPictureLists(
        main, item::ReadItemField(product.page, u"sxpic"_s + digit, product.markers));
    product.cells.picture = lists.pictureText;
    product.downloadList = lists.downloadList;
    product.cells.propAlias = lists.aliases;
    if (sources.options.outputFormat == app::OutputFormat::Paipai) {
        // Only the Paipai file needs the raw main picture list, which PaipaiPictureNames splits
        // later.
        product.cells.mainPictures = main;
    }
}

// Uses a long wait. The shortfall is kept for FailureReason. The text is cut with the vendor's
// markers before it is cleaned, and the replacements are applied only when the option is on.
void ReadDescription(const ProductSources& sources, Product& product) {
    const QStringList& slots = sources.vendor.slots;
    const web::FetchedPage page = web::FetchPageReporting(DescriptionAddress(product.page, slots),
                                                          web::WaitMode::Long, GetsOf(sources));
    product.descriptionShortfall = page.shortfall;
    QString description = CleanDescription(CutDescription(page.text, slots));
    if (sources.options.useReplacements) {
        description = ApplyReplacements(description, sources.replacements);
    }
    product.cells.description = description;
}

Product ReadProductContent(const ProductSources& sources) {
    Product product;
    // The markers come first because every later ReadItemField call reads with them.
    product.markers = item::ProductMarkers(GetsOf(sources));
    product.page = FetchItemPage(sources.id, &product.pageShortfall, GetsOf(sources));
    // Without its page nothing of the product can be found, and a network that is gone would
    // only keep every later read waiting too.
    if (web::IsUnanswered(product.pageShortfall)) {
        // Returning here leaves the title and description empty, so IsCopied is false and
        // FailureReason reports the page's shortfall.
        return product;
    }
    ReadProductTitle(sources, product);
    ReadPictureLists(sources, product);
    ReadDescription(sources, product);
    return product;
}

// Works on what ReadProductContent left in product: the aliases, the page and the markers. The
// location and price fields are read with the product id, not with the page.
void ReadProductDetails(const ProductSources& sources, Product& product) {
    ItemCells& cells = product.cells;
    cells.propAlias = ShortenAliases(cells.propAlias);

    cells.cid = item::ReadItemField(product.page, u"cid"_s, product.markers);
    const Location location = SplitLocation(
        item::ReadItemField(sources.id, u"spdz"_s, product.markers), sources.options.shopLocation);
    cells.locationState = location.province;
    cells.locationCity = location.city;
    cells.price = ApplyPriceOption(item::ReadItemField(sources.id, u"spjg"_s, product.markers),
                                   sources.options);
    cells.quantity = QuantityFor(sources.options);

    const ItemProperties properties = ReadItemProperties(sources, product);
    cells.cateProps = properties.cateProps;
    cells.inputPids = properties.inputPids;
    cells.inputValues = properties.inputValues;
    cells.foodparame = properties.foodparame;
}

namespace {

// What came back instead of a page, in the user's words.
QString ShortfallWords(web::Shortfall shortfall) {
    // Returns an empty string for None. FailureReason takes an empty result to mean that page did
    // not fail.
    switch (shortfall) {
    case web::Shortfall::NoAnswer:
        return u"两次都没有回应"_s;
    case web::Shortfall::ConnectionFailed:
        return u"连接中断，没有收到完整的回答"_s;
    case web::Shortfall::EmptyAnswer:
        return u"回答是空的"_s;
    case web::Shortfall::TooLarge:
        return u"回答太大"_s;
    case web::Shortfall::NotHttp:
        return u"地址不是http地址"_s;
    case web::Shortfall::None:
        break;
    }
    return {};
}

} // namespace

// Returns an empty string for a copied product. Otherwise it checks the reasons in the order
// IsCopied's conditions can fail. When the title and description both pass, only the price is
// left, so that message is the fallback. MaxPrice is shown with no decimals.
QString FailureReason(const Product& product) {
    const ItemCells& cells = product.cells;
    if (IsCopied(cells)) {
        return {};
    }
    // The first page that failed, in the order they are read: the item page before the title
    // (which the list may already know) and the description.
    if (const QString words = ShortfallWords(product.pageShortfall); !words.isEmpty()) {
        return u"商品页"_s + words;
    }
    if (web::TrimBlanks(cells.title).isEmpty()) {
        return u"商品页上没有找到商品标题"_s;
    }
    const QString description = web::TrimBlanks(cells.description);
    // Uses the same two-character limit as IsCopied, so any description this short counts as not
    // found.
    if (description.size() <= 2) {
        const QString words = ShortfallWords(product.descriptionShortfall);
        if (!words.isEmpty()) {
            return u"描述页"_s + words;
        }
        return description.isEmpty() ? u"没有找到商品描述"_s
                                     : u"描述只有%1个字符"_s.arg(description.size());
    }
    return u"价格“%1”不是0到%2之间的数"_s.arg(cells.price).arg(MaxPrice, 0, 'f', 0);
}

// A product counts as copied only with a non-blank title, a trimmed description longer than two
// characters, and a price that IsSoundPrice accepts.
bool IsCopied(const ItemCells& cells) {
    return !web::TrimBlanks(cells.title).isEmpty() &&
           web::TrimBlanks(cells.description).size() > 2 && IsSoundPrice(cells.price);
}

} // namespace copyrun
