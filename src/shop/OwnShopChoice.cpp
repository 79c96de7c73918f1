// The category choice: the chosen lines and ids that the copy run reads.
#include "shop/OwnShopChoice.h"

using namespace Qt::StringLiterals;

namespace shop {

CategoryChoice ChooseCategories(const QList<OwnShopCategory>& categories,
                                const QList<int>& selectedRows) {
    CategoryChoice choice{QString(), u","_s};
    for (qsizetype row = 0; row < categories.size(); ++row) {
        if (selectedRows.contains(int(row))) {
            choice.shopCategoryNames += categories.at(row).line + u',';
            choice.shopCategoryIds += categories.at(row).id + u',';
        }
    }
    return choice;
}

} // namespace shop
