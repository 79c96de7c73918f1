// Reading one product of the list into its cells: item page, title, pictures, description,
// category, location, price and the item-property query.
#pragma once

#include "app/RunOptions.h"
#include "copyrun/ItemCells.h"
#include "copyrun/ReplacementList.h"
#include "item/ItemPageReader.h"
#include "shop/ApiCredentials.h"
#include "vendor/ParameterSlots.h"
#include "web/Network.h"

#include <QString>
#include <QStringList>

namespace copyrun {

class ProductReadsAhead;

/// What one product is read with.
struct ProductSources {
    QString id;   ///< the entry's JD item id
    QString name; ///< the entry's name, cleaned; a blank name has the title read from the page
    app::RunOptions options;
    vendor::VendorParameters vendor;
    shop::ApiCredentials credentials;
    ReplacementList replacements;
    /// The product's reads sent ahead, which its reads take; null when every read goes out as it
    /// is made.
    ProductReadsAhead* ahead = nullptr;
};

/// One product on its way to its line.
struct Product {
    QString page;                          ///< the JD item page
    web::Shortfall pageShortfall{};        ///< why the item page did not come, if it did not
    web::Shortfall descriptionShortfall{}; ///< why the description page did not come
    QString titleFolderName;               ///< the name of the description pictures' folder
    /// The pieces of the picture lists in picture-column order (each a picture address, the last
    /// the empty piece after the final ";"): what the Taobao format stores.
    QStringList downloadList;
    ItemCells cells;
    item::ProductMarkers markers; ///< what every field read of this product finds its field with
};

/// The picture column, the download list and the aliases made of the two picture lists.
struct PictureLists {
    QString pictureText;
    QStringList downloadList;
    QString aliases;
};

struct Location {
    QString province;
    QString city;
};

/// The values of the item-property query, or of the page's dates when it gave nothing.
struct ItemProperties {
    QString cateProps;
    QString inputPids;
    QString inputValues;
    QString foodparame;
};

/// The address of id's JD item page.
QString ItemPageAddress(const QString& id);

/// Whether a page read as GBK is taken as it is: it names JD.
bool NamesJd(const QString& page);

/// The item-property query of the product, stamped with the current time.
QString PropertiesRequestAddress(const ProductSources& sources);

/// Whether an answer of the item-property query gave values; the food-safety query follows.
bool GaveProperties(const QString& answer);

/// The food-safety query of the product, stamped with the current time.
QString FoodSecurityRequestAddress(const ProductSources& sources);

/// The JD item page of id, read as GBK and, when that lacks "京东", as UTF-8; when both give
/// nothing, read again where the address finally lands. "" when nothing could be read; then
/// shortfall, when given, receives why the first read gave nothing. The first read takes
/// readAhead's GET of the page when it holds one.
QString FetchItemPage(const QString& id, web::Shortfall* shortfall = nullptr,
                      web::ReadAhead* readAhead = nullptr);

/// Splits main + property (the lists of the "sppic" and "sxpic" keys) into the picture column,
/// the download list and the aliases that follow "***" in property.
PictureLists SplitPictureLists(const QString& main, const QString& property);

/// The description page's address: "http://" and the address the page names (slots 48, 40, 41),
/// or the template of slot 39 with the description id (slots 38, 40, 41) for "{id}".
QString DescriptionAddress(const QString& page, const QStringList& slots);

/// The fetched description with the carrier page's line breaks, escapes and double blanks
/// removed, slot 44 replaced by slot 45, and cut out from behind slot 42 to before the last
/// slot 43 (one character more on each side).
QString CutDescription(QString description, const QStringList& slots);

/// The province and city of a location text ("广东", "深圳" for a blank one); shopLocation of
/// the form "province/city" overrides it.
Location SplitLocation(QString location, const QString& shopLocation);

/// The item-property query of id and, when it gave values, its food-safety block; otherwise the
/// production dates of product's page and today's date as food parameters.
ItemProperties ReadItemProperties(const ProductSources& sources, Product& product);

/// The title: the entry's name or, when that is blank, the page's; cleaned, and the title folder
/// name derived from it. product.page must hold the item page.
void ReadProductTitle(const ProductSources& sources, Product& product);

/// The two picture lists of the page: the picture column, the download list, the aliases as read
/// and, for the Paipai format, the main pictures.
void ReadPictureLists(const ProductSources& sources, Product& product);

/// The description fetched from the address the page names, cut out, cleaned and with the
/// replacements applied when the options ask for them. It still names its pictures by their web
/// addresses.
void ReadDescription(const ProductSources& sources, Product& product);

/// Everything before the pictures: the item page, then ReadProductTitle, ReadPictureLists and
/// ReadDescription, taking the reads sources.ahead sent (the values read are the same either
/// way). An item page that got no answer at all (web::IsUnanswered) ends the reading there.
Product ReadProductContent(const ProductSources& sources);

/// What follows the pictures and the description's last clean-up (the tags with the picture host
/// mark and the JD links gone): the aliases shortened, and the category, location, price (with
/// the price option) and item properties read.
void ReadProductDetails(const ProductSources& sources, Product& product);

/// Whether a product whose reading has ended counts as copied: a title, a description of more
/// than two characters, blanks aside, and a sound price.
bool IsCopied(const ItemCells& cells);

/// Why a product whose reading has ended is not copied, in the user's words (which page or
/// field, and what came back); "" when it is copied.
QString FailureReason(const Product& product);

} // namespace copyrun
