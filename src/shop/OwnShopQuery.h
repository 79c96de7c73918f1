// The own-shop query: the categories and the location of the user's own shop, read from its
// pages with the vendor's markers.
#pragma once

#include "shop/OwnShopCategories.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace app {
class Frontend;
}

namespace shop {

/// The longest own-shop address that the query takes.
inline constexpr int OwnShopAddressLimit = 238;

/// The message for an address the query does not take, with three example addresses.
QString OwnShopAddressMessage();

/// True when the trimmed address is not empty, holds "http://" and has at most 238 characters.
bool IsOwnShopAddress(const QString& address);

/// "http://", the host of address (address without any "http://", cut before its first "/")
/// and path.
QString ShopCategoryPageAddress(const QString& address, const QString& path);

struct OwnShopOutcome {
    bool ran = false; ///< false: the address was refused; the window focuses the address box
    QList<OwnShopCategory> categories; ///< the category list and the ids beside it
    QString shopLocation; ///< province "/" city; "" when none was found (the box keeps its text)
};

/// Reads the categories of the shop at address and the location of one of its items. A refused
/// address shows OwnShopAddressMessage() through frontend; otherwise the query is busy while it
/// goes on past every failing step.
OwnShopOutcome QueryOwnShop(const QString& address, const QString& serverFolder,
                            app::Frontend& frontend);

} // namespace shop
