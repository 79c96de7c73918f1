#pragma once
// Fills a Catalogue from the options: the fixed special shops, the ordinary shops and the own
// shops.

#include "Catalogue.h"
#include "Random.h"

namespace sandbox {

class CatalogueGenerator {
public:
    CatalogueGenerator(Catalogue& catalogue, const SandboxOptions& options);

    void generate();

private:
    int addShop(const QString& name, const QString& note);
    // Adds count ordinary items to the shop and spreads them over categories of every layout.
    void fillShop(int shop, int count);
    int addItem(int shop);
    void addCategories(int shop, int count);
    void addShowcaseShop();
    void addFaultShop();
    void addOwnShops();

    QString nextItemId();
    QString pictureAddress(const QString& host, const QString& folder, PictureKind kind);
    QString pictureSpaceAddress(PictureKind kind);
    void describe(Item& item);
    void addColours(Item& item, int count);

    Catalogue& m_catalogue;
    const SandboxOptions& m_options;
    Random m_random;
    qint64 m_lastItemId = 1073500;
};

} // namespace sandbox
