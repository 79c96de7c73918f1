// The values of one product that both upload writers read.
#pragma once

#include <QString>

namespace copyrun {

/// The quantity a row offers unless the stock option says otherwise.
inline constexpr char16_t DefaultQuantity[] = u"100";

struct ItemCells {
    QString title;         ///< after clean-up
    QString cid;           ///< marketplace category id read from the item page
    QString locationState; ///< province
    QString locationCity;
    QString price;                                          ///< after the price option
    QString quantity = QString::fromUtf16(DefaultQuantity); ///< after the stock option
    QString description;  ///< HTML after clean-up, with local picture references
    QString picture;      ///< the picture column; empty for the Paipai format
    QString mainPictures; ///< the plain main picture list (Paipai format), each entry ended by ";"
    QString propAlias;    ///< the property alias list after shortening
    QString cateProps;    ///< the three values of the item-property query, or empty
    QString inputPids;
    QString inputValues;
    QString foodparame; ///< food-parameter text
};

} // namespace copyrun
