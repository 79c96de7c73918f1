// The version record tb.dat beside the program: bytes 10 to 15 (counting the first byte as 1)
// hold the installed version, six characters, left-aligned and blank-filled. Only the updater
// writes it.
#pragma once

#include <QString>

namespace release {

/// tb.dat in folder.
QString VersionRecordPath(const QString& folder);

/// The field of the file at path, blanks trimmed; "" when the file is missing, unreadable or
/// shorter. The file is only read, so a record nobody may write still reads.
QString ReadRecordedVersion(const QString& path);

/// Writes version into the field of the file at path, cut to six characters, leaving its other
/// bytes as they are; a missing or shorter file grows to 15 bytes with zero bytes before the
/// field. False when the file cannot be written.
[[nodiscard]] bool WriteVersionRecord(const QString& path, const QString& version);

} // namespace release
