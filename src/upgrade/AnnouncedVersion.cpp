// The version the vendor announces.
#include "upgrade/AnnouncedVersion.h"

#include "release/Version.h"
#include "upgrade/Log.h"
#include "vendor/VendorServer.h"
#include "web/PageFetcher.h"

namespace upgrade {

std::optional<QString> FetchAnnouncedVersion() {
    const QString address =
        vendor::VendorAddress(vendor::CurrentVendorHosts().primary, vendor::path::VersionFile());
    // A failed fetch or a body that does not read as a number both give no value here; that case
    // is logged and the caller gets nothing.
    const std::optional<double> value =
        release::ReadVersion(web::FetchPage(address, web::WaitMode::Long));
    if (!value) {
        qCWarning(lcUpgrade).noquote() << "no version number in" << address;
        return std::nullopt;
    }
    return release::FormatVersion(*value);
}

} // namespace upgrade
