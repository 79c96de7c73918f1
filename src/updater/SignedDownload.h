// Fetching the new executable: it takes its name only once its signature holds.
#pragma once

#include <QString>

namespace updater {

/// Fetches the vendor's new executable to path's unfinished name and installs it at path (as
/// release::InstallProgram does) only when it is signed for version; otherwise nothing is left of
/// it and what was at path stays. False when it was not installed.
[[nodiscard]] bool FetchSignedProgram(const QString& version, const QString& path);

} // namespace updater
