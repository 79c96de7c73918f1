#include "Router.h"

#include "Hosts.h"

using namespace Qt::StringLiterals;

namespace sandbox {

Router::Router(const SandboxOptions& options, const QString& sampleItemAddress)
    : m_options(options), m_vendor(sampleItemAddress) {}

HttpResponse Router::answer(const HttpRequest& request) {
    if (unreachable(request.host)) {
        return HttpResponse::noAnswer(HttpResponse::Kind::Close);
    }
    HttpResponse response = route(request);
    response.delayMs += m_options.latencyMs;
    return response;
}

HttpResponse Router::route(const HttpRequest& request) {
    if (FaultSite::handles(request)) {
        return m_faults.answer(request);
    }
    if (VendorSite::isVendorHost(request.host)) {
        return m_vendor.answer(request);
    }
    return HttpResponse::withBody(404, "text/html",
                                  "<html><body>404 - the sandbox knows no such page</body></html>");
}

bool Router::unreachable(const QString& host) const {
    return (m_options.noVendor && VendorSite::isVendorHost(host)) ||
           (m_options.noPrimary && host == hosts::kVendorPrimary);
}

} // namespace sandbox
