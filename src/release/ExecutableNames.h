// The executables' names on this system, which the program and its updater agree on through the
// build: "Quillory.exe", "parvel.exe" and "bak.exe" on Windows, the same without ".exe" elsewhere.
#pragma once

namespace release {

inline constexpr char16_t ProgramFileName[] = u"" QUILLORY_PROGRAM_FILE;
inline constexpr char16_t UpdaterFileName[] = u"" QUILLORY_UPDATER_FILE;
/// The new program as the updater downloads it, left behind after an update.
inline constexpr char16_t BackupFileName[] = u"" QUILLORY_BACKUP_FILE;

} // namespace release
