#pragma once
// Chooses the site that answers a request, and applies the switches that act on every answer
// (unreachable vendor hosts, added latency).

#include "Catalogue.h"
#include "FaultSite.h"
#include "Gateway.h"
#include "HttpTypes.h"
#include "JdSite.h"
#include "Overlay.h"
#include "OwnShopSite.h"
#include "PictureSite.h"
#include "SandboxOptions.h"
#include "VendorSite.h"

namespace sandbox {

class Router {
public:
    Router(const SandboxOptions& options, const Catalogue& catalogue);

    HttpResponse answer(const HttpRequest& request);

private:
    HttpResponse route(const HttpRequest& request);
    bool unreachable(const QString& host) const;

    const SandboxOptions m_options;
    Overlay m_overlay;
    FaultSite m_faults;
    VendorSite m_vendor;
    JdSite m_jd;
    PictureSite m_pictures;
    Gateway m_gateway;
    OwnShopSite m_ownShops;
};

} // namespace sandbox
