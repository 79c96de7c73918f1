#pragma once
// The user's own shops on the marketplace: home page, category page and the item link that
// leads to an item's seller address; also the marketplace's item pages.

#include "Catalogue.h"
#include "HttpTypes.h"

namespace sandbox {

class OwnShopSite {
public:
    explicit OwnShopSite(const Catalogue& catalogue);

    bool handles(const QString& host) const;
    HttpResponse answer(const HttpRequest& request) const;

private:
    const Catalogue& m_catalogue;
};

} // namespace sandbox
