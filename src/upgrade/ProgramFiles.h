// The files of an upgrade in the program folder, named as on this system.
#pragma once

#include <QString>

namespace upgrade {

/// The executables' names: "Quillory.exe", "parvel.exe" and "bak.exe" on Windows, the same
/// without ".exe" elsewhere.
inline constexpr char16_t ProgramFileName[] = u"" QUILLORY_PROGRAM_FILE;
inline constexpr char16_t UpdaterFileName[] = u"" QUILLORY_UPDATER_FILE;
inline constexpr char16_t BackupFileName[] = u"" QUILLORY_BACKUP_FILE;

/// The updater Parvel in the program folder.
QString UpdaterPath();

/// tb.dat in the program folder, where the updater records the installed version.
QString VersionRecordPath();

} // namespace upgrade
