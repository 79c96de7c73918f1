// The version the vendor announces.
#pragma once

#include <QString>
#include <optional>

namespace upgrade {

/// The vendor's version file, when its body reads as a version number, as a version text;
/// nothing when it cannot be fetched or does not read as one.
std::optional<QString> FetchAnnouncedVersion();

} // namespace upgrade
