// The item page reads both item page targets make: every field that reads the page alone.
#pragma once

#include "FuzzSupport.h"
#include "item/ItemPageReader.h"

#include <initializer_list>

namespace fuzz {

using namespace Qt::StringLiterals;

inline void ReadItemFields(const QString& page, item::ProductMarkers& markers) {
    for (const char16_t* key : {u"title", u"cid", u"sppic0", u"sppic5"}) {
        static_cast<void>(item::ReadItemField(page, QString::fromUtf16(key), markers));
    }
    const QString dates = item::ReadItemField(page, u"spdate"_s, markers);
    FUZZ_CHECK(dates.isEmpty() || dates.count(u'#') == 1);
    // Pictures and aliases come apart at "***", which is there whenever the region is.
    for (const char16_t* key : {u"sxpic0", u"sxpic5"}) {
        const QString properties = item::ReadItemField(page, QString::fromUtf16(key), markers);
        FUZZ_CHECK(properties.isEmpty() || properties.contains(u"***"_s));
    }
}

} // namespace fuzz
