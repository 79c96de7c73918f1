// The own shop's category page: its category lines with their letters and ids, and the link to
// one of its items.
#include "shop/OwnShopCategories.h"

#include "vendor/ShopPageMarkers.h"
#include "web/TextMarkers.h"

using namespace Qt::StringLiterals;

namespace shop {

namespace {

// text after the first occurrence of marker and the one character that follows; text itself
// when marker does not occur.
QString AfterStartMarker(const QString& text, const QString& marker) {
    const qsizetype at = web::FindMarker(text, marker);
    return at < 0 ? text : text.mid(at + marker.size() + 1);
}

using namespace vendor::ShopMarker;

QString CategoryId(const QString& block, const QStringList& m) {
    const QString id = vendor::TextAfterTriple(block, m, IdMarkers);
    return web::IsBlank(id) ? vendor::TextAfterTriple(block, m, IdRetryMarkers) : id;
}

QString CategoryName(const QString& block, const QStringList& m) {
    QString name = vendor::TextAfterTriple(block, m, NameMarkers);
    if (web::IsBlank(name)) {
        name = vendor::TextAfterTriple(block, m, NameRetryMarkers);
    }
    return web::RemoveAll(web::CleanField(name), u"  "_s);
}

bool IsTopLevel(const QString& block, const QStringList& m) {
    return web::FindMarker(block, m.at(TopLevel)) >= 0 ||
           web::FindMarker(block, m.at(TopLevel2)) >= 0;
}

bool IsStopBlock(const QString& block, const QString& stop) {
    return block.size() - web::RemoveAll(block, stop).size() > StopMarkerThreshold;
}

} // namespace

QList<OwnShopCategory> ReadShopCategories(const QString& page, const QStringList& m) {
    QList<OwnShopCategory> categories;
    const QString& blockMarker = m.at(Block);
    if (blockMarker.isEmpty()) {
        return categories;
    }
    const QString text = AfterStartMarker(page, m.at(CategoriesStart));
    qsizetype at = web::FindMarker(text, blockMarker);
    int topLevelCount = 0;
    QChar letter = u'A';
    while (at >= 0) {
        const qsizetype start = at + blockMarker.size();
        // The text after the last block marker is never a block.
        at = web::FindMarker(text, blockMarker, start);
        if (at < 0) {
            break;
        }
        const QString block = text.mid(start, at - start);
        const QString id = CategoryId(block, m);
        const QString name = CategoryName(block, m);
        if (!web::IsBlank(id) && !web::IsBlank(name)) {
            const bool topLevel = IsTopLevel(block, m);
            if (topLevel) {
                letter = QChar(char16_t(u'A' + topLevelCount++));
            }
            categories.append({letter + (topLevel ? u"="_s : u"："_s) + name, id});
        }
        if (IsStopBlock(block, m.at(Stop))) {
            break;
        }
    }
    return categories;
}

QString ReadShopItemLink(const QString& page, const QStringList& m) {
    const QString text = AfterStartMarker(page, m.at(ItemStart));
    return vendor::TextAfterTriple(text, m, ItemLinkMarkers) + m.at(ItemLinkSuffix);
}

} // namespace shop
