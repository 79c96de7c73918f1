// Version numbers: the vendor's announcement and the one tb.dat records.
#pragma once

#include <QString>
#include <optional>

namespace upgrade {

/// value as a version text: one decimal, rounded half away from zero ("2.36" gives "2.4").
QString FormatVersion(double value);

/// The vendor's version file, when its body is a number from 0 to below 10000, as a version text;
/// nothing when it cannot be fetched or is not such a number.
std::optional<QString> FetchAnnouncedVersion();

/// The six characters at bytes 10 to 15 of the file at path, blanks trimmed; "" when the file is
/// shorter. A missing file is created empty, as the version record is opened for writing too.
QString ReadRecordedVersion(const QString& path);

} // namespace upgrade
