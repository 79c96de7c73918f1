#pragma once
// JD's item pages of 2014 and the small answers they load: price, description, seller address.

#include "Catalogue.h"

namespace sandbox::jd {

// charset is the one the page's meta element names; the caller encodes the text in it.
QString ItemPage(const Item& item, const Shop& shop, const QString& charset);
// A JD page for an item that is gone: "京东" but none of the item's fields.
QString RemovedItemPage(const Item& item);
QString PriceAnswer(const Item& item);
QString DescriptionAnswer(const Item& item);
QString SellerAddressAnswer(const QString& id, const QString& address);

} // namespace sandbox::jd
