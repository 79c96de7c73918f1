// Addresses of other marketplaces, which the collection turns away towards the vendor's other
// tools.
#pragma once

#include <QString>
#include <optional>

namespace urls {

/// Domain names searched for, as plain lower-case substrings anywhere in an address.
inline constexpr char16_t TaobaoDomain[] = u"taobao.com";
inline constexpr char16_t TmallDomain[] = u"tmall.com";
inline constexpr char16_t PaipaiDomain[] = u"paipai.com";
inline constexpr char16_t QqDomain[] = u"qq.com";
inline constexpr char16_t AlibabaDomain[] = u"1688.com";

/// Why an address is turned away and which tool serves it instead.
struct MarketplaceRefusal {
    QString message;
    QString tool; ///< the vendor's tool folder, "skellan", "vintrel" or "orbast"
};

/// Taobao and Tmall first, then Paipai and QQ, then Alibaba; nothing for any other address.
std::optional<MarketplaceRefusal> CheckMarketplace(const QString& address);

} // namespace urls
