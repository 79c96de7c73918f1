// Putting a checked program file in place.
#pragma once

#include <QString>

namespace release {

/// Makes the whole file at unfinished an executable, forces it onto the disk and renames it over
/// path in one step, so that what was at path stays whole until then and a power cut cannot leave
/// an empty program. False on failure (logged with the system's reason); unfinished is then
/// removed.
[[nodiscard]] bool InstallProgram(const QString& unfinished, const QString& path);

} // namespace release
