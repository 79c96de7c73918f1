// Chooses the site that answers a request and applies the switches that act on every answer.
#include "Router.h"

#include "Hosts.h"

using namespace Qt::StringLiterals;

namespace sandbox {

Router::Router(const SandboxOptions& options, const Catalogue& catalogue)
    : m_options(options), m_overlay(options.overlayDir),
      m_vendor(catalogue.sampleItemAddress(), options), m_jd(catalogue, options.verificationFrom),
      m_pictures(catalogue), m_gateway(catalogue), m_ownShops(catalogue) {}

// Unreachable hosts are refused before routing, so not even an overlay file answers for them. The
// configured latency is added on top of any delay the site has already set.
HttpResponse Router::answer(const HttpRequest& request) {
    if (unreachable(request.host)) {
        return HttpResponse::noAnswer(HttpResponse::Kind::Close);
    }
    HttpResponse response = route(request);
    response.delayMs += m_options.latencyMs;
    return response;
}

// The first site that claims the request answers it, so the order matters. Overlay files replace
// anything generated, and fault paths win on every host, the vendor hosts included.
HttpResponse Router::route(const HttpRequest& request) {
    if (auto saved = m_overlay.answer(request)) {
        return *saved;
    }
    if (FaultSite::handles(request)) {
        return m_faults.answer(request);
    }
    if (VendorSite::isVendorHost(request.host)) {
        return m_vendor.answer(request);
    }
    if (PictureSite::handles(request)) {
        return m_pictures.answer(request);
    }
    if (JdSite::handles(request.host)) {
        return m_jd.answer(request);
    }
    if (Gateway::handles(request)) {
        return m_gateway.answer(request);
    }
    if (m_ownShops.handles(request.host)) {
        return m_ownShops.answer(request);
    }
    // Reached only when no site claims the request.
    return HttpResponse::withBody(404, "text/html",
                                  "<html><body>404 - the sandbox knows no such page</body></html>");
}

bool Router::unreachable(const QString& host) const {
    // --no-vendor closes both vendor hosts, while --no-primary closes only the primary, so the
    // secondary still answers.
    return (m_options.noVendor && VendorSite::isVendorHost(host)) ||
           (m_options.noPrimary && host == hosts::kVendorPrimary);
}

} // namespace sandbox
