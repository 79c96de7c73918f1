// The version record tb.dat: the announced version, and where the installed one is written.
#pragma once

#include <QString>

namespace updater {

/// The vendor's version file as a version text: its number with one decimal, rounded half away
/// from zero ("2.36" gives "2.4"); "" when it cannot be fetched or is not a number.
QString FetchAnnouncedVersion();

/// Writes version at bytes 10 to 15 of the file at path, left-aligned and blank-filled to six
/// characters (cut to six), leaving its other bytes as they are; a missing or shorter file grows
/// to 15 bytes with zero bytes before the field. False when the file cannot be written.
[[nodiscard]] bool WriteVersionRecord(const QString& path, const QString& version);

} // namespace updater
