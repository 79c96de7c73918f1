// The category choice: the chosen lines and ids that the copy run reads.
#pragma once

#include "shop/OwnShopCategories.h"

#include <QList>
#include <QString>

namespace shop {

/// The two own-shop texts that a choice of categories gives.
struct CategoryChoice {
    QString shopCategoryNames; ///< every chosen line followed by ","
    QString shopCategoryIds;   ///< "," and every chosen id followed by ","
};

/// The categories at selectedRows (0-based rows of the list), in list order; rows outside the
/// list are ignored. Nothing chosen gives "" and ",".
CategoryChoice ChooseCategories(const QList<OwnShopCategory>& categories,
                                const QList<int>& selectedRows);

} // namespace shop
