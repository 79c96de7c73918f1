// The value adjustments between reading a product and writing its line: the price and stock
// options and the alias shortening here; the title, description and width rules come with this
// header.
#pragma once

#include "app/RunOptions.h"
#include "copyrun/AnsiWidth.h"
#include "copyrun/DescriptionAdjustments.h"
#include "copyrun/TitleAdjustments.h"

#include <QString>

namespace copyrun {

/// price × pricePercent / 100, written with priceDecimals decimals (rounded to the nearest whole
/// number, a half to even; the value's halves go away from zero, "." as separator) when
/// adjustPrice is on; price unchanged when the option is off or price, percentage or decimals
/// do not read as numbers (or the decimals are negative); "" when the adjusted price is not a
/// finite number.
QString ApplyPriceOption(const QString& price, const app::RunOptions& options);

/// The quantity every upload row offers: stockValue as a whole number (rounded, from 0 to
/// MaxQuantity) when unifyStock is on and it reads as a number; otherwise DefaultQuantity.
QString QuantityFor(const app::RunOptions& options);

/// The largest quantity written; a larger stock value is taken as this.
inline constexpr double MaxQuantity = 999999999;

/// The highest price the marketplace takes for an item; a higher one means a page or an
/// adjustment gone wrong.
inline constexpr double MaxPrice = 100000000;

/// True when price reads as a number from 0 to MaxPrice: what a price cell may hold.
bool IsSoundPrice(const QString& price);

/// The alias list (key ":" name ";" entries) as it is when its names take at most 250 GBK bytes;
/// otherwise rebuilt from the entries with a ":", each name cut to 250 / pieces bytes, where the
/// pieces are counted at every ";" (the empty one after the last ";" too).
QString ShortenAliases(const QString& aliases);

} // namespace copyrun
