#pragma once
// Chooses the site that answers a request, and applies the switches that act on every answer
// (unreachable vendor hosts, added latency).

#include "FaultSite.h"
#include "HttpTypes.h"
#include "SandboxOptions.h"
#include "VendorSite.h"

namespace sandbox {

class Router {
public:
    Router(const SandboxOptions& options, const QString& sampleItemAddress);

    HttpResponse answer(const HttpRequest& request);

private:
    HttpResponse route(const HttpRequest& request);
    bool unreachable(const QString& host) const;

    const SandboxOptions m_options;
    FaultSite m_faults;
    VendorSite m_vendor;
};

} // namespace sandbox
