// The catalogue's ground truth as JSON.
#include "Manifest.h"

#include "Hosts.h"
#include "VendorPages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace sandbox {

namespace {

// Only 'M' is given a word; any other layout letter stands for itself, so 'A' becomes "A".
QString layoutName(char layout) {
    return layout == 'M' ? u"mixed"_s : QString(QChar::fromLatin1(layout));
}

// Each category reports its page count as PageCount over its items with kCategoryPageSize. The
// shop as a whole uses kShopPageSize for its list pages.
QJsonObject shopJson(const Catalogue& catalogue, const Shop& shop) {
    QJsonArray categories;
    for (const Category& category : shop.categories) {
        categories.append(QJsonObject{
            {u"id"_s, category.id},
            {u"name"_s, category.name},
            {u"address"_s, CategoryAddress(shop, category)},
            {u"layout"_s, layoutName(category.layout)},
            {u"productCount"_s, int(category.items.size())},
            {u"pages"_s, PageCount(category.items.size(), Catalogue::kCategoryPageSize)},
        });
    }
    // shop.items holds indices into catalogue.items(), not ids; each index must be valid, and the
    // manifest lists the id found there.
    QJsonArray items;
    for (int index : shop.items) {
        items.append(catalogue.items()[index].id);
    }
    return {
        {u"name"_s, shop.name},
        {u"home"_s, ShopHomeAddress(shop)},
        {u"shopId"_s, shop.shopId},
        {u"venderId"_s, shop.venderId},
        {u"appId"_s, shop.appId},
        {u"productCount"_s, int(shop.items.size())},
        {u"listPages"_s, PageCount(shop.items.size(), Catalogue::kShopPageSize)},
        {u"categories"_s, categories},
        {u"items"_s, items},
        {u"note"_s, shop.note},
    };
}

// The expected price depends on which price the item's page shows: the current, market or original
// price. With PriceForm::None, or any value the switch does not name, the expected price is the
// string "0".
QString expectedPrice(const Item& item) {
    switch (item.priceForm) {
    case PriceForm::Current:
        return item.price;
    case PriceForm::MarketOnly:
        return item.marketPrice;
    case PriceForm::OriginalOnly:
        return item.originalPrice;
    case PriceForm::None:
        break;
    }
    return u"0"_s;
}

// PageFault::None maps to an empty string, so an item without a fault still carries the key
// "pageFault", with "" as its value.
QString faultName(PageFault fault) {
    switch (fault) {
    case PageFault::None:
        return {};
    case PageFault::SlowOnce:
        return u"slow-once"_s;
    case PageFault::Silent:
        return u"silent"_s;
    case PageFault::Closed:
        return u"closed"_s;
    case PageFault::ErrorPage:
        return u"error-page"_s;
    case PageFault::Empty:
        return u"empty"_s;
    case PageFault::Redirected:
        return u"redirected"_s;
    case PageFault::MetaRefresh:
        return u"meta-refresh"_s;
    case PageFault::NoMarkers:
        return u"no-markers"_s;
    case PageFault::Utf8:
        return u"utf-8"_s;
    }
    return {};
}

// An item with no colours gets an empty form name, whatever its colourBlockForm is. Otherwise
// DataPv gives "data-pv" and every other form gives "jd".
QString colourBlockFormName(const Item& item) {
    if (item.colours.isEmpty()) {
        return {};
    }
    return item.colourBlockForm == ColourBlockForm::DataPv ? u"data-pv"_s : u"jd"_s;
}

// item.shop must index catalogue.shops(). item.category is read through value(), so an index
// outside the shop's categories yields a default Category and its id.
QJsonObject itemJson(const Catalogue& catalogue, const Item& item) {
    const Shop& shop = catalogue.shops()[item.shop];
    QJsonArray mainPictures;
    // The loop takes each address by value, so replace changes only a copy and the item keeps its
    // "/n5/" addresses. The manifest expects the full-size form: ".../n5/a.jpg" becomes
    // ".../n0/a.jpg".
    for (QString address : item.mainPictures) {
        mainPictures.append(address.replace(u"/n5/"_s, u"/n0/"_s));
    }
    QJsonArray properties;
    QJsonArray skipped;
    for (const Colour& colour : item.colours) {
        // A disabled colour is listed by name under skippedPropertyNames and never appears in
        // properties.
        if (colour.disabled) {
            skipped.append(colour.name);
            continue;
        }
        QString picture = colour.picture;
        // Cuts a thumbnail tail at the first "jpg_": "x.jpg_40x40.jpg" becomes "x.jpg".
        if (const qsizetype thumb = picture.indexOf(u"jpg_"_s); thumb >= 0) {
            picture = picture.left(thumb) + u"jpg"_s;
        }
        // JD's pages name no marketplace key; only the data-pv form carries one.
        const QString key =
            item.colourBlockForm == ColourBlockForm::DataPv ? colour.key : QString();
        properties.append(
            QJsonObject{{u"key"_s, key}, {u"name"_s, colour.name}, {u"picture"_s, picture}});
    }
    QJsonArray descriptionPictures;
    for (const DescriptionPicture& picture : item.descriptionPictures) {
        descriptionPictures.append(QJsonObject{{u"address"_s, picture.address},
                                               {u"background"_s, picture.background},
                                               {u"fails"_s, picture.fails}});
    }
    // The expected title has every comma turned into a space and every "·" removed, so "A,B·C"
    // becomes "A BC". titleRead keeps the title unchanged.
    QString title = item.title;
    title.replace(u',', u' ').remove(u'·');
    // cateProps, inputPids and inputValues are empty strings unless the gateway knows the item.
    QJsonObject json{
        {u"id"_s, item.id},
        {u"address"_s, ItemAddress(item.id)},
        {u"shopId"_s, shop.shopId},
        {u"categoryId"_s, shop.categories.value(item.category).id},
        {u"title"_s, title},
        {u"titleRead"_s, item.title},
        {u"price"_s, expectedPrice(item)},
        {u"locationText"_s, item.location.text},
        {u"locationState"_s, item.location.state},
        {u"locationCity"_s, item.location.city},
        {u"cid"_s, item.cid},
        {u"mainPictures"_s, mainPictures},
        {u"properties"_s, properties},
        {u"colourBlockForm"_s, colourBlockFormName(item)},
        {u"skippedPropertyNames"_s, skipped},
        {u"descriptionPictures"_s, descriptionPictures},
        {u"food"_s, item.food},
        {u"knownToGateway"_s, item.apiKnown},
        {u"cateProps"_s, item.apiKnown ? item.props : QString()},
        {u"inputPids"_s, item.apiKnown ? item.inputPids : QString()},
        {u"inputValues"_s, item.apiKnown ? item.inputStr : QString()},
        {u"pageFault"_s, faultName(item.pageFault)},
        {u"note"_s, item.note},
        {u"failureReason"_s, item.failureReason},
    };
    // Only food items get production-date keys; for other items the keys are absent, not empty.
    if (item.food) {
        json.insert(u"productDateStart"_s, item.dateStart);
        json.insert(u"productDateEnd"_s, item.dateEnd);
    }
    return json;
}

// Each top-level category takes the next letter, counting from 'A', and its line reads "A=name".
// Categories after it reuse that letter with a full-width colon, as in "A：name". A sub-category
// that comes before any top-level one also gets 'A'.
QJsonObject ownShopJson(const OwnShop& shop) {
    QJsonArray categories;
    int counter = 0;
    QChar letter = u'A';
    for (const OwnCategory& category : shop.categories) {
        if (category.topLevel) {
            letter = QChar(u'A' + counter++);
        }
        categories.append(QJsonObject{
            {u"id"_s, category.id},
            {u"line"_s, QString(letter + (category.topLevel ? u"="_s : u"："_s) + category.name)},
        });
    }
    return {
        {u"home"_s, QString(u"http://"_s + shop.host + u'/')},
        {u"name"_s, shop.name},
        {u"categories"_s, categories},
        {u"itemId"_s, shop.itemId},
        {u"locationState"_s, shop.location.state},
        {u"locationCity"_s, shop.location.city},
    };
}

} // namespace

// Lists shops, items and own shops in catalogue order, adds the seed and the fixed vendor values,
// and returns the whole as indented JSON bytes.
QByteArray ManifestJson(const Catalogue& catalogue, quint64 seed) {
    QJsonArray shops;
    for (const Shop& shop : catalogue.shops()) {
        shops.append(shopJson(catalogue, shop));
    }
    QJsonArray items;
    for (const Item& item : catalogue.items()) {
        items.append(itemJson(catalogue, item));
    }
    QJsonArray ownShops;
    for (const OwnShop& shop : catalogue.ownShops()) {
        ownShops.append(ownShopJson(shop));
    }
    // The seed goes in as a string because JSON numbers are read as doubles, which cannot hold
    // every quint64 above 2^53 exactly.
    const QJsonObject root{
        {u"seed"_s, QString::number(seed)},
        {u"vendorHosts"_s, QJsonArray{hosts::kVendorPrimary, hosts::kVendorSecondary}},
        {u"serverFolder"_s, vendor::ServerFolder()},
        {u"sampleItemAddress"_s, catalogue.sampleItemAddress()},
        {u"shops"_s, shops},
        {u"items"_s, items},
        {u"ownShops"_s, ownShops},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace sandbox
