// The version the vendor announces, as Parvel reads it.
#include "updater/AnnouncedVersion.h"

#include "release/Version.h"
#include "updater/Fetch.h"
#include "updater/VendorServer.h"

using namespace Qt::StringLiterals;

namespace updater {

QString FetchAnnouncedVersion() {
    const auto body = Fetch(VendorAddress(u"s_ver.txt"_s), CurrentWaitLimits().shortWait);
    const std::optional<double> value =
        body ? release::ReadVersion(QString::fromLatin1(*body)) : std::nullopt;
    return value ? release::FormatVersion(*value) : QString();
}

} // namespace updater
