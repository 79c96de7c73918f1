// Putting the new executable over Quillory's own.
#pragma once

#include <QString>

namespace updater {

/// Copies the executable at from over the one at to, through to's unfinished name and
/// release::InstallProgram. False when from cannot be read or to cannot be replaced (on some
/// systems while it runs).
[[nodiscard]] bool CopyProgramOver(const QString& from, const QString& to);

} // namespace updater
