// Putting the new executable in place: first as the backup file, then over Quillory's own.
#pragma once

#include <QByteArray>
#include <QString>

namespace updater {

/// Writes body to path through a temporary name in the same folder and renames it over path, as
/// an executable. A failure at any point leaves what was at path as it was. False on failure.
[[nodiscard]] bool ReplaceWithProgram(const QString& path, const QByteArray& body);

/// Copies the executable at from over the one at to, as ReplaceWithProgram does: the old one
/// stays until the rename. False when from cannot be read or to cannot be replaced (on some
/// systems while it runs).
[[nodiscard]] bool CopyProgramOver(const QString& from, const QString& to);

} // namespace updater
