#pragma once
// The generated market: JD shops with categories and items, the pictures they name, and the
// own shops on the marketplace. Everything follows from the options' seed and sizes.

#include "SandboxOptions.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace sandbox {

// What a picture address answers.
enum class PictureKind {
    Jpeg,
    Gif,
    Bmp,
    Png,
    Ico,
    LargeJpeg,   // over 1000 pixels wide
    HeavyBmp,    // over 1000 KB
    HeavyPng,    // over 1000 KB
    GifNamedJpg, // a GIF behind an address ending in .jpg
    BrokenJpeg,  // JPEG signature, no picture after it
    TwoImageIco, // an icon with two images, which the program does not take for a picture
    NotAPicture, // an HTML error page
};

// How an item's page misbehaves.
enum class PageFault {
    None,
    SlowOnce,    // the first request for the page answers after the short wait
    Silent,      // never answers
    Closed,      // closes the connection
    ErrorPage,   // 404 with a body
    Empty,       // 200 with no body
    Redirected,  // 302 to the same page elsewhere
    MetaRefresh, // a page that only refreshes to the item
    NoMarkers,   // a JD page without the item's fields ("商品已下柜")
    Utf8,        // the page in UTF-8, whose GBK reading lacks "京东"
};

enum class TitleForm { Plain, CharacterReferences, DashSuffix, Suffix, TitleTagOnly, FontTags };
enum class PriceForm { Current, MarketOnly, OriginalOnly, None };
enum class CidForm { PageConfig, HiddenInput, Meta };

// How an item page writes its colour blocks.
enum class ColourBlockForm {
    Jd,     // as JD's pages do: <div class="item  selected"><b></b><a href="#none" title="白">...
    DataPv, // the same with the marketplace key in a data-pv attribute, which JD never wrote
};

struct Colour {
    QString key;     // marketplace property and value id, "1627207:28341"
    QString name;    // blank for a block without a name
    QString picture; // address as the page gives it; empty for a text-only block
    bool selected = false;
    bool disabled = false;
};

struct DescriptionPicture {
    QString address; // as the description names it
    bool background = false;
    bool fails = false;
};

struct Location {
    QString text; // as the seller-address page gives it
    QString state;
    QString city;
};

struct Item {
    QString id;
    int shop = 0;
    int category = 0;
    QString title; // as a correct reader takes it, before the copy's clean-up
    TitleForm titleForm = TitleForm::Plain;
    QString price;
    QString marketPrice;
    QString originalPrice;
    PriceForm priceForm = PriceForm::Current;
    Location location;
    QString cid;
    CidForm cidForm = CidForm::PageConfig;
    QString brand;
    QStringList mainPictures; // under /n5/, as the picture strip shows them
    QList<Colour> colours;
    ColourBlockForm colourBlockForm = ColourBlockForm::Jd;
    QString description; // HTML before the JSONP escaping
    QList<DescriptionPicture> descriptionPictures;
    bool food = false;
    QString dateStart;
    QString dateEnd;
    bool apiKnown = false;
    QString props;
    QString inputPids;
    QString inputStr;
    PageFault pageFault = PageFault::None;
    QString note;          // what the item shows, for special items
    QString failureReason; // why a correct copy fails the item; empty when it succeeds
};

struct Category {
    QString id;
    QString name;
    char layout = 'A'; // 'A', 'B', 'C', or 'M' for pages that change layout page by page
    QList<int> items;  // indexes into Catalogue::items()
};

struct Shop {
    QString name;
    QString shopId;
    QString venderId;
    QString appId;
    bool idsInScript = false; // the home page gives its ids in a script, not in hidden inputs
    QList<int> items;
    QList<Category> categories;
    QString note;
};

struct OwnCategory {
    QString id;
    QString name;
    bool topLevel = false;
    bool dataCidForm = false; // the id stands in data-cid, not in the address
};

struct OwnShop {
    QString host;
    QString name;
    QList<OwnCategory> categories;
    QString itemId; // the item that the category page links to
    Location location;
};

class Catalogue {
public:
    explicit Catalogue(const SandboxOptions& options);

    static constexpr int kCategoryPageSize = 10;
    static constexpr int kShopPageSize = 24;

    const QList<Shop>& shops() const { return m_shops; }
    const QList<Item>& items() const { return m_items; }
    const QList<OwnShop>& ownShops() const { return m_ownShops; }

    const Item* item(const QString& id) const;
    const Shop* shopById(const QString& shopId) const;
    const OwnShop* ownShop(const QString& host) const;
    // The seller address of a JD item or of an own-shop item; null when neither is known.
    const Location* location(const QString& id) const;
    // Null when no page of the catalogue names a picture of that file name.
    const PictureKind* picture(const QString& fileName) const;

    QString sampleItemAddress() const;

private:
    friend class CatalogueGenerator;

    QList<Shop> m_shops;
    QList<Item> m_items;
    QList<OwnShop> m_ownShops;
    QHash<QString, int> m_itemById;
    QHash<QString, PictureKind> m_pictures;
    int m_sampleItem = 0;
};

// The pages of pageSize entries that count entries fill; 0 for none.
inline int PageCount(qsizetype count, int pageSize) {
    return int((count + pageSize - 1) / pageSize);
}

QString ItemAddress(const QString& id);
QString ShopHomeAddress(const Shop& shop);
QString CategoryAddress(const Shop& shop, const Category& category);

} // namespace sandbox
