// Picks out the requests for one product's item page, as a holding proxy needs them.
#pragma once

#include "urls/JdItemId.h"

#include <QRegularExpression>

/// Matches exactly the address of the item page of the product whose id is itemId.
inline QRegularExpression ItemPagePattern(const QString& itemId) {
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(urls::JdItemPageAddress(itemId))));
}
