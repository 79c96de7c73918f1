// The files Parvel works on, in the folder it was started from.
#pragma once

#include <QString>

namespace updater {

/// name in folder; a folder that already ends in a separator (a root such as "C:\" or "/") gets
/// none added.
QString InFolder(const QString& folder, const QString& name);

/// The executables' names on this system: "Quillory.exe" and "bak.exe" on Windows, the same
/// without ".exe" elsewhere.
inline constexpr char16_t ProgramFileName[] = u"" QUILLORY_PROGRAM_FILE;
inline constexpr char16_t BackupFileName[] = u"" QUILLORY_BACKUP_FILE;

} // namespace updater
