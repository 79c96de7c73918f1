// Where the program keeps its files, and how paths are joined.
#pragma once

#include <QString>

namespace web {

/// folder and name joined, in the system's native form throughout ("C:\a\b.txt" on Windows
/// also for "C:/a" and "b.txt"); a folder that already ends in a separator (a root such as "/" or
/// "C:\") gets none added.
QString JoinPath(const QString& folder, const QString& name);

/// The program folder: the one set by SetProgramFolder, else the executable's folder when a file
/// can be created there (a portable install), else the per-user data folder.
QString ProgramFolder();

/// Overrides the program folder (the --home option and tests), kept in the native form. An empty
/// text restores the rule.
void SetProgramFolder(const QString& folder);

/// A support or settings file in the program folder.
QString ProgramFile(const QString& name);

/// True when a file exists at path and can be opened for reading.
bool FileExists(const QString& path);

} // namespace web
