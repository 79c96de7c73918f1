// The version the vendor announces, as Parvel reads it.
#pragma once

#include <QString>

namespace updater {

/// The vendor's version file as a version text ("2.36" gives "2.4"); "" when it cannot be
/// fetched or does not read as a version number.
QString FetchAnnouncedVersion();

} // namespace updater
