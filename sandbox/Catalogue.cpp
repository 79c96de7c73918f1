// The generated market's look-ups and the addresses of its items, shops and categories.
#include "Catalogue.h"

#include "CatalogueGenerator.h"
#include "Hosts.h"

using namespace Qt::StringLiterals;

namespace sandbox {

// All content comes from CatalogueGenerator, which as a friend fills the private lists and
// look-ups; the catalogue itself only answers queries afterwards.
Catalogue::Catalogue(const SandboxOptions& options) {
    CatalogueGenerator(*this, options).generate();
}

const Item* Catalogue::item(const QString& id) const {
    const auto it = m_itemById.constFind(id);
    // m_itemById maps an id to an index into m_items, so the pointer returned points into that
    // list.
    return it == m_itemById.cend() ? nullptr : &m_items[*it];
}

// A linear scan; if two shops share an id, the first in list order wins.
const Shop* Catalogue::shopById(const QString& shopId) const {
    for (const Shop& shop : m_shops) {
        if (shop.shopId == shopId) {
            return &shop;
        }
    }
    return nullptr;
}

const OwnShop* Catalogue::ownShop(const QString& host) const {
    for (const OwnShop& shop : m_ownShops) {
        if (shop.host == host) {
            return &shop;
        }
    }
    return nullptr;
}

// Generated items are searched first, so an own-shop item that shares an id with one of them is
// never reached.
const Location* Catalogue::location(const QString& id) const {
    if (const Item* found = item(id)) {
        return &found->location;
    }
    for (const OwnShop& shop : m_ownShops) {
        if (shop.itemId == id) {
            return &shop.location;
        }
    }
    return nullptr;
}

const PictureKind* Catalogue::picture(const QString& fileName) const {
    const auto it = m_pictures.constFind(fileName);
    return it == m_pictures.cend() ? nullptr : &*it;
}

// Relies on m_items being non-empty. m_sampleItem is set by the generator and stays 0 otherwise.
QString Catalogue::sampleItemAddress() const {
    return ItemAddress(m_items[m_sampleItem].id);
}

QString ItemAddress(const QString& id) {
    return u"http://"_s + hosts::kJdItem + u'/' + id + u".html"_s;
}

QString ShopHomeAddress(const Shop& shop) {
    return u"http://"_s + hosts::kJdMall + u"/index-"_s + shop.shopId + u".html"_s;
}

QString CategoryAddress(const Shop& shop, const Category& category) {
    return u"http://"_s + hosts::kJdMall + u"/view_search-"_s + shop.shopId + u'-' + category.id +
           u".html?sort=0"_s;
}

} // namespace sandbox
