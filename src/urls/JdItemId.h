// JD addresses: the id an address names, and the item page of an id.
#pragma once

#include <QString>

namespace urls {

inline constexpr char16_t JdDomain[] = u"jd.com";
inline constexpr char16_t JdItemHost[] = u"item.jd.com";

/// For an address holding "http://" and "jd.com/": the text after the first "jd.com/", cut before
/// its first "." (the id of an item page, "index-1000" of a shop's index-1000.html). "0" for any
/// other address.
QString JdItemId(const QString& address);

/// "http://item.jd.com/" + id + ".html", the page every product is read from.
QString JdItemPageAddress(const QString& id);

} // namespace urls
