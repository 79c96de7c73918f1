// The own shop's location as province and city.
#include "shop/OwnShopLocation.h"

#include "web/TextMarkers.h"

using namespace Qt::StringLiterals;

namespace shop {

QString SplitShopLocation(const QString& location) {
    if (web::IsBlank(location)) {
        return {};
    }
    // A location starting "黑龙江" gives that head, "/" and the rest, for example "黑龙江/哈尔滨".
    const QString head = location.left(3);
    if (head == u"黑龙江"_s || head == u"内蒙古"_s) {
        return head + u'/' + location.mid(3);
    }
    const QString province = web::CutToLength(location, 2);
    const QString city = location.mid(province.size());
    // If nothing follows the province, the province stands in as its own city.
    return province + u'/' + (web::IsBlank(city) ? province : city);
}

} // namespace shop
