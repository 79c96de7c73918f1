#pragma once
// JD's shop pages: the home page with the shop's ids, the shop module's product list answers and
// the category pages in their three layouts. All are UTF-8.

#include "Catalogue.h"

namespace sandbox::jd {

QString ShopHomePage(const Shop& shop);
// One page of the shop's products, as the shop module answers; an empty list for ids that do not
// belong together.
QString ShopModuleAnswer(const Catalogue& catalogue, const Shop* shop, int page, int pageSize);
// page 0 is the category address without a page number, which shows page 1.
QString CategoryPage(const Catalogue& catalogue, const Shop& shop, const Category& category,
                     int page);

} // namespace sandbox::jd
