// Fills a Catalogue from the options' seed and sizes.
#include "CatalogueGenerator.h"

#include "Hosts.h"

using namespace Qt::StringLiterals;

namespace sandbox {

namespace {

// One product area. category is the name its categories show, cid the marketplace category id its
// items get, and the three lists are what titles are drawn from. food marks the items that get
// production dates.
struct Theme {
    QString category;
    QString cid;
    QStringList brands;
    QStringList nouns;
    QStringList features;
    bool food = false;
};

// The index into this list is the last digit of a category id (see themeOf). Reordering or adding
// entries therefore changes which theme every generated category gets.
const QList<Theme>& themes() {
    static const QList<Theme> list = {
        {u"手机数码"_s,
         u"1512"_s,
         {u"华为"_s, u"小米"_s, u"联想"_s, u"三星"_s, u"索尼"_s},
         {u"智能手机"_s, u"移动电源"_s, u"蓝牙耳机"_s, u"数码相机"_s, u"平板电脑"_s},
         {u"双卡双待"_s, u"4G"_s, u"16GB"_s, u"高清"_s, u"超薄"_s, u"大容量"_s}},
        {u"家用电器"_s,
         u"50012100"_s,
         {u"美的"_s, u"九阳"_s, u"苏泊尔"_s, u"海尔"_s, u"飞利浦"_s},
         {u"电饭煲"_s, u"电磁炉"_s, u"豆浆机"_s, u"电水壶"_s, u"空气净化器"_s},
         {u"智能预约"_s, u"不锈钢"_s, u"家用"_s, u"节能"_s, u"静音"_s}},
        {u"服装鞋帽"_s,
         u"50000436"_s,
         {u"李宁"_s, u"安踏"_s, u"南极人"_s, u"森马"_s},
         {u"纯棉T恤"_s, u"休闲裤"_s, u"运动鞋"_s, u"羽绒服"_s, u"衬衫"_s},
         {u"男款"_s, u"女款"_s, u"修身"_s, u"透气"_s, u"春秋款"_s}},
        {u"休闲食品"_s,
         u"50050359"_s,
         {u"三只松鼠"_s, u"良品铺子"_s, u"百草味"_s, u"中粮"_s},
         {u"坚果礼盒"_s, u"牛肉干"_s, u"大米"_s, u"巧克力"_s, u"蜂蜜"_s},
         {u"500g"_s, u"罐装"_s, u"原味"_s, u"特产"_s, u"礼盒装"_s},
         true},
        {u"电脑办公"_s,
         u"110210"_s,
         {u"罗技"_s, u"金士顿"_s, u"惠普"_s, u"戴尔"_s},
         {u"无线鼠标"_s, u"机械键盘"_s, u"U盘"_s, u"显示器"_s, u"打印机"_s},
         {u"USB3.0"_s, u"32GB"_s, u"办公"_s, u"游戏"_s, u"套装"_s}},
    };
    return list;
}

struct ColourValue {
    QString name;
    QString valueId;
};

// The colour pool. addColours builds keys as "1627207:" + valueId and takes each entry at most
// once per item, so an item has at most eight colours.
const QList<ColourValue>& colourValues() {
    static const QList<ColourValue> list = {
        {u"黑"_s, u"28341"_s}, {u"白"_s, u"28320"_s}, {u"红"_s, u"28326"_s},
        {u"蓝"_s, u"28338"_s}, {u"金"_s, u"28328"_s}, {u"粉"_s, u"3232480"_s},
        {u"灰"_s, u"28332"_s}, {u"绿"_s, u"28335"_s},
    };
    return list;
}

// Addresses an ordinary item draws from. text is what the seller-address page shows; state and
// city are the split a correct reader should make of it.
const QList<Location>& ordinaryLocations() {
    static const QList<Location> list = {
        {u"广东深圳市"_s, u"广东"_s, u"深圳"_s}, {u"浙江杭州市"_s, u"浙江"_s, u"杭州"_s},
        {u"江苏南京市"_s, u"江苏"_s, u"南京"_s}, {u"四川成都市"_s, u"四川"_s, u"成都"_s},
        {u"上海市"_s, u"上海"_s, u"上海"_s},     {u"福建厦门市"_s, u"福建"_s, u"厦门"_s},
    };
    return list;
}

const Location kHeilongjiang{u"黑龙江哈尔滨市"_s, u"黑龙江"_s, u"哈尔滨"_s};
const Location kInnerMongolia{u"内蒙古包头市"_s, u"内蒙古"_s, u"包头"_s};
const Location kBeijing{u"北京市"_s, u"北京"_s, u"北京"_s};
// Empty text with a state and city filled in: the item shows no address, and the expected reading
// is the program's default.
const Location kNoLocation{QString(), u"广东"_s, u"深圳"_s}; // the program's default

// Cents to a two-decimal price: 12345 gives "123.45" and 990 gives "9.90"; the padding keeps
// single-digit cents at two places.
QString money(int cents) {
    return u"%1.%2"_s.arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// Each character costs one draw from m_random, so changing a length shifts every value drawn after
// it for the same seed.
QString randomText(Random& random, int length) {
    static const QString alphabet =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_"_s;
    QString text;
    for (int i = 0; i < length; ++i) {
        text += alphabet[random.below(int(alphabet.size()))];
    }
    return text;
}

// Every kind not listed falls to .jpg, including the large, broken, misnamed and non-picture ones.
// So an address's extension does not tell what it serves.
QString extension(PictureKind kind) {
    switch (kind) {
    case PictureKind::Gif:
        return u".gif"_s;
    case PictureKind::Bmp:
    case PictureKind::HeavyBmp:
        return u".bmp"_s;
    case PictureKind::Png:
    case PictureKind::HeavyPng:
        return u".png"_s;
    case PictureKind::Ico:
    case PictureKind::TwoImageIco:
        return u".ico"_s;
    default:
        return u".jpg"_s;
    }
}

// The last digit of a category id names its theme.
const Theme& themeOf(const Category& category) {
    // For example, id 100314 ends in 4 and gets theme 4. The modulo maps the digits 5 to 9 back
    // into the five themes, and a non-digit reads as 0.
    return themes()[category.id.right(1).toInt() % int(themes().size())];
}

} // namespace

// The random source is seeded once here. Every draw below happens in a fixed order, so the same
// options always produce the same catalogue.
CatalogueGenerator::CatalogueGenerator(Catalogue& catalogue, const SandboxOptions& options)
    : m_catalogue(catalogue), m_options(options), m_random(options.seed) {}

// Shops are created in a fixed order. Their index feeds their ids and category ids, so reordering
// these steps changes every address.
void CatalogueGenerator::generate() {
    struct Fixed {
        const char16_t* name;
        int size;
        const char16_t* note;
        bool idsInScript;
    };
    // Sizes sit at the edges of the 24-entry list page. 0, 1, 24, 48 and 49 products fill 0, 1, 1,
    // 2 and 3 pages by PageCount.
    const Fixed fixed[] = {
        {u"空空小店", 0, u"no products: no list pages", false},
        {u"单品小店", 1, u"one product", false},
        {u"整页小店", 24, u"exactly one list page of 24", false},
        {u"两页小店", 48, u"two full list pages; ids only in a script on the home page", true},
        {u"三页小店", 49, u"49 products: three list pages, the last with one product", false},
    };
    for (const Fixed& shop : fixed) {
        const int index = addShop(QString::fromUtf16(shop.name), QString::fromUtf16(shop.note));
        m_catalogue.m_shops[index].idsInScript = shop.idsInScript;
        fillShop(index, shop.size);
    }
    const int big = addShop(u"大卖场旗舰店"_s, u"over the collection limit of 2000 products"_s);
    fillShop(big, m_options.bigShopSize);
    // Needs bigShopSize of at least 1, since first() reads the big shop's first item.
    m_catalogue.m_sampleItem = m_catalogue.m_shops[big].items.first();
    addShowcaseShop();
    addFaultShop();
    for (int i = 0; i < m_options.ordinaryShops; ++i) {
        const int index = addShop(u"京品专营店%1"_s.arg(i + 1), QString());
        fillShop(index, m_options.ordinaryShopSize);
    }
    addOwnShops();
    // Runs only after every shop exists, so each item has its final index. props is the brand
    // property with a random value id, then each colour key, joined by ';'. An example is
    // "20000:3456789;1627207:28341".
    for (int i = 0; i < m_catalogue.m_items.size(); ++i) {
        Item& item = m_catalogue.m_items[i];
        m_catalogue.m_itemById.insert(item.id, i);
        // What the gateway knows: the brand as a typed-in value and every colour.
        item.props = u"20000:"_s + QString::number(m_random.between(3000000, 3999999));
        for (const Colour& colour : std::as_const(item.colours)) {
            item.props += u';' + colour.key;
        }
        item.inputPids = u"20000"_s;
        item.inputStr = item.brand;
    }
}

// Each id is a base that grows with the shop index, plus a random offset smaller than the step
// (37, 211, 1013). Ids therefore rise with the index and never collide: shop 2's shopId lies in
// 1074..1103, and shop 3 starts at 1111.
int CatalogueGenerator::addShop(const QString& name, const QString& note) {
    const int index = int(m_catalogue.m_shops.size());
    Shop shop;
    shop.name = name;
    shop.note = note;
    shop.shopId = QString::number(1000 + index * 37 + m_random.below(30));
    shop.venderId = QString::number(20000 + index * 211 + m_random.below(200));
    shop.appId = QString::number(500000 + index * 1013 + m_random.below(1000));
    m_catalogue.m_shops.append(shop);
    return index;
}

// Layouts cycle A, B, C, M, and the theme rotates with shop + k, so neighbouring shops start on
// different themes. Shop 3, k 1 gives theme 4 and id 100000 + 300 + 10 + 4 = 100314; the other
// terms are multiples of 10, so the last digit is the theme.
void CatalogueGenerator::addCategories(int shop, int count) {
    static const char layouts[] = {'A', 'B', 'C', 'M'};
    Shop& owner = m_catalogue.m_shops[shop];
    for (int k = 0; k < count; ++k) {
        Category category;
        category.layout = layouts[k % 4];
        const int theme = (shop + k) % int(themes().size());
        // The last digit of the id names the theme, so the items of a category match it.
        category.id = QString::number(100000 + shop * 100 + k * 10 + theme);
        category.name = themes()[theme].category;
        owner.categories.append(category);
    }
}

void CatalogueGenerator::fillShop(int shop, int count) {
    // One category per 15 items, clamped to 1..4. Count 0 gives 14/15 = 0, raised to 1; count 24
    // gives 2; count 49 gives 4; count 61 gives 5, clamped to 4.
    const int categories = qBound(1, (count + 14) / 15, 4);
    addCategories(shop, categories);
    for (int i = 0; i < count; ++i) {
        // Items are spread over the categories in order. With 49 items in 4 categories, i = 0..12
        // gives 0 and i = 13 gives 52/49 = 1. A count of 0 never enters the loop, so there is no
        // division by zero.
        const int category = i * categories / count;
        const int item = addItem(shop);
        m_catalogue.m_items[item].category = category;
        m_catalogue.m_shops[shop].categories[category].items.append(item);
        m_catalogue.m_shops[shop].items.append(item);
    }
    // Titles and descriptions follow the category's theme, known only now.
    for (int item : std::as_const(m_catalogue.m_shops[shop].items)) {
        Item& it = m_catalogue.m_items[item];
        const Theme& theme = themeOf(m_catalogue.m_shops[shop].categories[it.category]);
        it.brand = m_random.pick(theme.brands);
        it.cid = theme.cid;
        // Draws come in a fixed order: brand, then a letter A to Z, a number 10 to 999, a noun and
        // a feature. The result reads as brand, space, model, noun, feature.
        it.title = it.brand + u' ' + QChar(u'A' + m_random.below(26)) +
                   QString::number(m_random.between(10, 999)) + u' ' + m_random.pick(theme.nouns) +
                   u' ' + m_random.pick(theme.features);
        it.food = theme.food;
        // Only food themes draw dates. Both dates share one month, with the end in the following
        // year, and the days are drawn apart from 1 to 28 so every month is valid.
        if (it.food) {
            const int month = m_random.between(1, 6);
            it.dateStart = u"2014-%1-%2"_s.arg(month, 2, 10, QLatin1Char('0'))
                               .arg(m_random.between(1, 28), 2, 10, QLatin1Char('0'));
            it.dateEnd = u"2015-%1-%2"_s.arg(month, 2, 10, QLatin1Char('0'))
                             .arg(m_random.between(1, 28), 2, 10, QLatin1Char('0'));
        }
        describe(it);
    }
}

// Each id adds 1 to 37 to the last one. Ids are strictly increasing and unique, which the id
// look-up built in generate needs.
QString CatalogueGenerator::nextItemId() {
    m_lastItemId += m_random.between(1, 37);
    return QString::number(m_lastItemId);
}

// The file name alone is registered with its kind, so a picture answer needs only the last path
// segment. The random folder parts are decoration and play no part in the look-up.
QString CatalogueGenerator::pictureAddress(const QString& host, const QString& folder,
                                           PictureKind kind) {
    const QString name = u"rBEh"_s + randomText(m_random, 34) + extension(kind);
    m_catalogue.m_pictures.insert(name, kind);
    return u"http://"_s + host + u'/' + folder + u"/g1"_s + QString::number(m_random.below(6)) +
           u"/M0"_s + QString::number(m_random.below(10)) + u'/' +
           QString::number(m_random.between(10, 99)) + u'/' +
           QString::number(m_random.between(10, 99)) + u'/' + name;
}

// A picture-space name has its own prefix and a 20-character body, unlike the 38-character names
// of pictureAddress, and it is registered the same way.
QString CatalogueGenerator::pictureSpaceAddress(PictureKind kind) {
    const QString name = u"T1"_s + randomText(m_random, 18) + extension(kind);
    m_catalogue.m_pictures.insert(name, kind);
    return u"http://img01."_s + hosts::kMarketPictureDomain + u"/imgextra/i1/"_s +
           QString::number(m_random.between(100000, 999999)) + u'/' + name;
}

// A price between 9.90 and 4999.00. The market price adds a fifth and the original price a tenth,
// by integer division: 1000 cents gives 12.00 and 11.00.
int CatalogueGenerator::addItem(int shop) {
    Item item;
    item.id = nextItemId();
    item.shop = shop;
    const int cents = m_random.between(990, 499900);
    item.price = money(cents);
    item.marketPrice = money(cents + cents / 5);
    item.originalPrice = money(cents + cents / 10);
    item.location = m_random.pick(ordinaryLocations());
    item.cidForm = CidForm::PageConfig;
    const int pictures = m_random.between(2, 5);
    for (int i = 0; i < pictures; ++i) {
        item.mainPictures.append(
            pictureAddress(u"img1%1."_s.arg(m_random.below(5)) + hosts::kJdPictureDomain, u"n5"_s,
                           PictureKind::Jpeg));
    }
    // 60 percent of items get 1 to 4 colours, the rest none. Block form and gateway knowledge are
    // each a 50 percent draw.
    addColours(item, m_random.chance(60) ? m_random.between(1, 4) : 0);
    item.colourBlockForm = m_random.chance(50) ? ColourBlockForm::Jd : ColourBlockForm::DataPv;
    item.apiKnown = m_random.chance(50);
    m_catalogue.m_items.append(item);
    // Returns the new item's index. Callers must add it to the shop's and category's lists
    // themselves, as fillShop and special do.
    return int(m_catalogue.m_items.size()) - 1;
}

void CatalogueGenerator::addColours(Item& item, int count) {
    // A working copy of the pool: takeAt removes each value as it is used, so no colour repeats,
    // and a count above eight stops when the copy is empty.
    QList<ColourValue> values = colourValues();
    for (int i = 0; i < count && !values.isEmpty(); ++i) {
        const ColourValue value = values.takeAt(m_random.below(int(values.size())));
        Colour colour;
        colour.key = u"1627207:"_s + value.valueId;
        colour.name = value.name;
        colour.picture =
            pictureAddress(u"img10."_s + hosts::kJdPictureDomain, u"n9"_s, PictureKind::Jpeg);
        // Only the first colour added is selected.
        colour.selected = item.colours.isEmpty(); // the page opens on the first colour
        item.colours.append(colour);
    }
}

// Two content pictures and one background picture. The first appears twice in the HTML, by
// data-lazyload and by src, but is listed only once.
void CatalogueGenerator::describe(Item& item) {
    const QString jd = hosts::kJdPictureDomain;
    const QString first = pictureAddress(u"img30."_s + jd, u"jgsq-productsoa"_s, PictureKind::Jpeg);
    const QString second =
        pictureAddress(u"img30."_s + jd, u"jgsq-productsoa"_s, PictureKind::Jpeg);
    const QString background =
        pictureAddress(u"img30."_s + jd, u"popWaterMark"_s, PictureKind::Jpeg);
    item.descriptionPictures = {{first}, {second}, {background, true}};
    // The link names an id up to 29 below the latest generated id, so it need not be another
    // catalogue item.
    const QString other = QString::number(m_lastItemId - m_random.below(30));
    // Commas, quotes, a tab and line breaks, the same picture twice, both kinds of picture
    // address and a JD link, as JD's descriptions had them.
    item.description = u"<div class=\"content\"><p>"_s + item.title +
                       u",品质保证。\n本品为\"正品\"行货,'放心'购买,\t全国联保。</p>\n"_s
                       u"<p><img data-lazyload=\""_s +
                       first + u"\" alt=\"\" /></p>\n<p><img data-lazyload=\""_s + second +
                       u"\" alt=\"\" /></p>\n<div style=\"background-image:url("_s + background +
                       u"?v=2);height:300px\"></div>\n<p><img src=\""_s + first +
                       u"\" /></p>\n<p><a href=\"http://item.jd.com/"_s + other +
                       u".html\" target=\"_blank\">查看同款</a></p></div>"_s;
}

void CatalogueGenerator::addShowcaseShop() {
    const int shop =
        addShop(u"样品展示店"_s, u"one item for every special case of the item reader"_s);
    addCategories(shop, 3);
    // owner is a reference into m_shops. special appends only to m_items and to this shop's own
    // lists, so the reference stays valid throughout.
    Shop& owner = m_catalogue.m_shops[shop];

    // Each special item gets its theme's first brand, noun and feature and a plain description.
    // change runs last, so it can override any of these. Categories are taken in turn, by the
    // count of the shop's items modulo 3.
    auto special = [&](const QString& note, auto&& change) {
        const int index = addItem(shop);
        Item& item = m_catalogue.m_items[index];
        const int category = int(owner.items.size()) % 3;
        item.category = category;
        const Theme& theme = themeOf(owner.categories[category]);
        item.brand = theme.brands.first();
        item.cid = theme.cid;
        item.title = item.brand + u' ' + theme.nouns.first() + u' ' + theme.features.first();
        item.note = note;
        describe(item);
        change(item);
        owner.items.append(index);
        owner.categories[category].items.append(index);
    };
    special(u"title with ASCII commas"_s, [](Item& i) { i.title = i.title + u",新款,包邮"_s; });
    special(u"title with a middle dot"_s,
            [](Item& i) { i.title = i.brand + u"·经典系列 "_s + i.title.mid(i.brand.size() + 1); });
    special(u"title with numeric character references in the page"_s, [](Item& i) {
        i.titleForm = TitleForm::CharacterReferences;
        i.title = i.title + u"（限量版）"_s;
    });
    special(u"title ending in -京东网 on the page"_s,
            [](Item& i) { i.titleForm = TitleForm::DashSuffix; });
    special(u"title ending in 京东网 without a dash on the page"_s,
            [](Item& i) { i.titleForm = TitleForm::Suffix; });
    special(u"title over 58 characters"_s, [](Item& i) {
        i.title =
            i.title +
            u" 2014年新款正品行货全国联保官方授权专卖店直销超值大礼包限时抢购送豪华配件套装赠品多多"_s;
    });
    // Titles that are edge cases for folder names: a reserved path name, a reserved device name,
    // and only removed characters.
    special(u"title that makes the folder name \"..\""_s, [](Item& i) { i.title = u".."_s; });
    special(u"title that makes the folder name \"CON\""_s, [](Item& i) { i.title = u"CON"_s; });
    special(u"title made only of characters removed from folder names"_s,
            [](Item& i) { i.title = u"/\\:*|"_s; });
    special(u"title only in the <title> element, with a text that the reader removes"_s,
            [](Item& i) { i.titleForm = TitleForm::TitleTagOnly; });
    special(u"title with font tags that the reader removes"_s,
            [](Item& i) { i.titleForm = TitleForm::FontTags; });
    special(u"price answer without a current price: the market price counts"_s,
            [](Item& i) { i.priceForm = PriceForm::MarketOnly; });
    special(u"price answer with only the original price"_s,
            [](Item& i) { i.priceForm = PriceForm::OriginalOnly; });
    special(u"price answer without any price: 0"_s, [](Item& i) { i.priceForm = PriceForm::None; });
    special(u"location in 黑龙江"_s, [](Item& i) { i.location = kHeilongjiang; });
    special(u"location in 内蒙古"_s, [](Item& i) { i.location = kInnerMongolia; });
    special(u"location in a municipality"_s, [](Item& i) { i.location = kBeijing; });
    special(u"empty location: the program's default"_s, [](Item& i) { i.location = kNoLocation; });
    special(u"category id in a hidden input"_s, [](Item& i) { i.cidForm = CidForm::HiddenInput; });
    special(u"category id in a meta element"_s, [](Item& i) { i.cidForm = CidForm::Meta; });
    special(u"food item with production dates, known to the gateway"_s, [](Item& i) {
        i.food = true;
        i.dateStart = u"2014-05-01"_s;
        i.dateEnd = u"2014-11-01"_s;
        i.apiKnown = true;
    });
    special(u"food item unknown to the gateway: the page dates count"_s, [](Item& i) {
        i.food = true;
        i.dateStart = u"2014-03-15"_s;
        i.dateEnd = u"2015-03-14"_s;
        i.apiKnown = false;
    });
    const QString colourCases = u": pictures and names, a disabled block to skip, a thumbnail "
                                u"address with jpg_, a block without a picture and one without a "
                                u"name"_s;
    for (const auto& [form, kind] :
         {std::pair{ColourBlockForm::Jd, u"colour blocks as JD writes them"_s},
          std::pair{ColourBlockForm::DataPv, u"colour blocks with a data-pv attribute"_s}}) {
        // Captured by copy: clang before 16 cannot capture a structured binding itself.
        special(kind + colourCases, [this, form = form](Item& i) {
            i.colours.clear();
            addColours(i, 5);
            i.colours[1].disabled = true;
            // Appends a thumbnail suffix to an address that already ends in .jpg.
            i.colours[2].picture += u"_40x40.jpg"_s;
            i.colours[3].picture.clear();
            i.colours[4].name.clear();
            i.colourBlockForm = form;
        });
    }
    special(u"main pictures of every type, large ones, one that is no picture and one "
            u"address beginning with //"_s,
            [this](Item& i) {
                const QString host = u"img11."_s + hosts::kJdPictureDomain;
                i.mainPictures.clear();
                for (PictureKind kind :
                     {PictureKind::Jpeg, PictureKind::Gif, PictureKind::Bmp, PictureKind::Png,
                      PictureKind::Ico, PictureKind::LargeJpeg, PictureKind::HeavyBmp,
                      PictureKind::HeavyPng, PictureKind::NotAPicture}) {
                    i.mainPictures.append(pictureAddress(host, u"n5"_s, kind));
                }
                i.mainPictures.append(
                    pictureAddress(host, u"n5"_s, PictureKind::Jpeg).mid(5)); // "//img11..."
            });
    special(u"description pictures that fail or are oddly typed, and pictures kept in the "
            u"marketplace's picture space (one of them failing)"_s,
            [this](Item& i) {
                const QString host = u"img30."_s + hosts::kJdPictureDomain;
                // Each kind is paired with whether the copy is expected to fail on it.
                const QList<QPair<PictureKind, bool>> kinds = {
                    {PictureKind::GifNamedJpg, false}, {PictureKind::BrokenJpeg, false},
                    {PictureKind::TwoImageIco, true},  {PictureKind::NotAPicture, true},
                    {PictureKind::LargeJpeg, false},
                };
                QString html = u"<div class=\"content\"><p>图片说明,请看下图。</p>"_s;
                i.descriptionPictures.clear();
                for (const auto& [kind, fails] : kinds) {
                    const QString address = pictureAddress(host, u"jgsq-productsoa"_s, kind);
                    i.descriptionPictures.append({address, false, fails});
                    html += u"<p><img data-lazyload=\""_s + address + u"\" alt=\"\" /></p>"_s;
                }
                // Two picture-space pictures: a JPEG that works and a non-picture marked as
                // failing.
                for (const bool fails : {false, true}) {
                    const QString address =
                        pictureSpaceAddress(fails ? PictureKind::NotAPicture : PictureKind::Jpeg);
                    i.descriptionPictures.append({address, false, fails});
                    html += u"<p><img src=\""_s + address + u"\" /></p>"_s;
                }
                i.description = html + u"</div>"_s;
            });
}

void CatalogueGenerator::addFaultShop() {
    const int shop = addShop(u"故障测试店"_s, u"items whose pages misbehave; slow to copy"_s);
    // 11 items, one per row of faults. The loop below indexes owner.items by row, so the table
    // must not outgrow the shop.
    fillShop(shop, 11);
    Shop& owner = m_catalogue.m_shops[shop];
    struct Fault {
        PageFault fault;
        const char16_t* note;
        const char16_t* failure;
    };
    const Fault faults[] = {
        {PageFault::SlowOnce, u"the page answers after the short wait once, then at once", u""},
        {PageFault::Silent, u"the page never answers", u"the item page never answers"},
        {PageFault::Closed, u"the connection is closed without an answer",
         u"the item page is never answered"},
        {PageFault::ErrorPage, u"a 404 page with a body",
         u"the item page is an error page without the item's fields"},
        {PageFault::Empty, u"an empty answer", u"the item page is empty"},
        {PageFault::Redirected, u"a redirect to the same page elsewhere", u""},
        {PageFault::MetaRefresh, u"a page that only refreshes to the item",
         u"the item page read is the refresh page, which holds no item fields"},
        {PageFault::NoMarkers, u"a JD page without the item's fields (商品已下柜)",
         u"the item page holds no description address"},
        {PageFault::Utf8, u"the page in UTF-8: its GBK reading lacks 京东", u""},
        {PageFault::None, u"a description of two characters", u"the description has 2 characters"},
        {PageFault::None, u"a description whose page is missing", u"the description is empty"},
    };
    for (int k = 0; k < int(std::size(faults)); ++k) {
        Item& item = m_catalogue.m_items[owner.items[k]];
        item.pageFault = faults[k].fault;
        item.note = QString::fromUtf16(faults[k].note);
        item.failureReason = QString::fromUtf16(faults[k].failure);
    }
    // Indexes 9 and 10 are the last two PageFault::None rows of the table, so these lines depend
    // on its order.
    m_catalogue.m_items[owner.items[9]].description = u"ok"_s;
    m_catalogue.m_items[owner.items[9]].descriptionPictures.clear();
    m_catalogue.m_items[owner.items[10]].description.clear();
    m_catalogue.m_items[owner.items[10]].descriptionPictures.clear();
}

// The own shops are built by hand, not through fillShop. topLevel and dataCidForm vary how each
// category is written on their pages.
void CatalogueGenerator::addOwnShops() {
    OwnShop taobao;
    taobao.host = u"shop65817321."_s + hosts::kMarketShopDomain;
    taobao.name = u"我的淘宝小店"_s;
    taobao.categories = {
        {u"1101"_s, u"特价专区"_s, false, false}, {u"1102"_s, u"手机数码"_s, true, false},
        {u"1103"_s, u"智能手机"_s, false, false}, {u"1104"_s, u"手机配件"_s, false, true},
        {u"1105"_s, u"家用电器"_s, true, true},   {u"1106"_s, u"厨房电器"_s, false, false},
        {u"1107"_s, u"新品上架"_s, true, false},
    };
    // Ids are "400" or "401" followed by eight random digits, 11 digits in all.
    taobao.itemId = u"400"_s + QString::number(m_random.between(10000000, 99999999));
    // The own-shop query splits the text as it stands, without the copy's "市" rule.
    taobao.location = {u"浙江杭州"_s, u"浙江"_s, u"杭州"_s};
    OwnShop tmall;
    tmall.host = u"quillory-demo.tmall.com"_s;
    tmall.name = u"Quillory演示旗舰店"_s;
    tmall.categories = {
        {u"2201"_s, u"休闲食品"_s, true, false},
        {u"2202"_s, u"坚果炒货"_s, false, false},
        {u"2203"_s, u"肉干肉脯"_s, false, false},
    };
    tmall.itemId = u"401"_s + QString::number(m_random.between(10000000, 99999999));
    tmall.location = {u"北京"_s, u"北京"_s, u"北京"_s};
    m_catalogue.m_ownShops = {taobao, tmall};
}

} // namespace sandbox
