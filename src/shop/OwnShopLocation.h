// The own shop's location as province and city.
#pragma once

#include <QString>

namespace shop {

/// location split into province "/" city: "黑龙江" and "内蒙古" are three-character provinces,
/// every other province has two characters; a two-character province without a city (a
/// municipality) is its own city. "" for a blank location.
QString SplitShopLocation(const QString& location);

} // namespace shop
