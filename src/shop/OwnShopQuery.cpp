// The own-shop query: the categories and the location of the user's own shop, read from its
// pages with the vendor's markers.
#include "shop/OwnShopQuery.h"

#include "app/Frontend.h"
#include "item/ItemPageReader.h"
#include "shop/OwnShopLocation.h"
#include "vendor/ShopPageMarkers.h"
#include "web/Network.h"
#include "web/PageFetcher.h"
#include "web/TextMarkers.h"

using namespace Qt::StringLiterals;

namespace shop {

namespace {

// A page with the second chance at the address it lands on when the answer is blank.
QString FetchWithSecondChance(const QString& address, web::WaitMode waitMode) {
    const QString page = web::FetchPage(address, waitMode);
    return web::IsBlank(page) ? web::FetchPage(web::ResolveFinalAddress(address), waitMode) : page;
}

} // namespace

QString OwnShopAddressMessage() {
    return u"输入自己店的首页网址，http://开头，如：http://shop12345678.taobao.com/ 或 "
           u"http://myshop.taobao.com/ 或，http://myshop.tmall.com/"_s;
}

bool IsOwnShopAddress(const QString& address) {
    const QString trimmed = web::TrimBlanks(address);
    return !trimmed.isEmpty() && trimmed.contains(u"http://"_s) &&
           trimmed.size() <= OwnShopAddressLimit;
}

QString ShopCategoryPageAddress(const QString& address, const QString& path) {
    QString host = QString(address).remove(u"http://"_s);
    const qsizetype slash = host.indexOf(u'/');
    if (slash >= 0) {
        host.truncate(slash);
    }
    return u"http://"_s + host + path;
}

OwnShopOutcome QueryOwnShop(const QString& address, const QString& serverFolder,
                            app::Frontend& frontend) {
    OwnShopOutcome outcome;
    if (!IsOwnShopAddress(address)) {
        frontend.showMessage(OwnShopAddressMessage());
        return outcome;
    }
    outcome.ran = true;
    frontend.setBusy(app::Command::OwnShopQuery, true);
    const QStringList markers = vendor::FetchShopPageMarkers(serverFolder);

    const QString page = FetchWithSecondChance(
        ShopCategoryPageAddress(address, markers.at(vendor::ShopMarker::CategoryPath)),
        web::WaitMode::Short);
    if (!web::IsBlank(page)) {
        outcome.categories = ReadShopCategories(page, markers);
    }

    // The item link answers with the identifier under which the location page knows the item.
    const QString itemId =
        FetchWithSecondChance(ReadShopItemLink(page, markers), web::WaitMode::Long);
    outcome.shopLocation =
        SplitShopLocation(web::DecodeEntities(item::ReadItemField(itemId, u"spdz"_s)));

    frontend.setBusy(app::Command::OwnShopQuery, false);
    return outcome;
}

} // namespace shop
