/*
 * Host names and the one fixed path the sandbox answers for: the vendor's two hosts, one store's
 * item, price, description, seller-address, mall, shop-module and picture hosts, and the
 * marketplace's gateway, item page and shop and picture domains.
 */
#pragma once
// Host names and fixed addresses of the sites the sandbox plays.

#include <QString>

namespace sandbox::hosts {

using namespace Qt::StringLiterals;

inline const QString kVendorPrimary = u"soft.quillory.com"_s;
inline const QString kVendorSecondary = u"soft2.quillory.com"_s;

inline const QString kJdItem = u"item.jd.com"_s;
inline const QString kJdPrice = u"p.3.cn"_s;
inline const QString kJdDescription = u"d.3.cn"_s;
inline const QString kJdSellerAddress = u"st.3.cn"_s;
inline const QString kJdMall = u"mall.jd.com"_s;
inline const QString kJdShopModule = u"module-jshop.jd.com"_s;
inline const QString kJdPictureDomain = u"360buyimg.com"_s;

inline const QString kGateway = u"gw.api.taobao.com"_s;
// Gateway::handles needs both the host and this exact path, so a request to the gateway host on
// any other path is not answered by the gateway.
inline const QString kGatewayPath = u"/router/rest"_s;
inline const QString kMarketItem = u"item.taobao.com"_s;
inline const QString kMarketShopDomain = u"taobao.com"_s;
inline const QString kMarketPictureDomain = u"taobaocdn.com"_s;

} // namespace sandbox::hosts
