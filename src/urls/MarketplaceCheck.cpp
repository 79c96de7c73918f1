// Addresses of other marketplaces, which the collection turns away towards the vendor's other
// tools.
#include "urls/MarketplaceCheck.h"

using namespace Qt::StringLiterals;

namespace urls {

namespace {

bool Holds(const QString& address, const char16_t* domain) {
    return address.contains(QString::fromUtf16(domain));
}

} // namespace

std::optional<MarketplaceRefusal> CheckMarketplace(const QString& address) {
    if (Holds(address, TaobaoDomain) || Holds(address, TmallDomain)) {
        return MarketplaceRefusal{u"你输入的是淘宝商品,请用另一个软件"_s, u"skellan"_s};
    }
    if (Holds(address, PaipaiDomain) || Holds(address, QqDomain)) {
        return MarketplaceRefusal{
            u"你输入的是拍拍商品,如果你需要拍拍商品复制到淘宝或拍拍,请用另一个软件"_s,
            u"vintrel"_s};
    }
    if (Holds(address, AlibabaDomain)) {
        return MarketplaceRefusal{u"你输入的是阿里巴巴商品,请用另一个软件"_s, u"orbast"_s};
    }
    return std::nullopt;
}

} // namespace urls
