// The files an upgrade writes beside the running program.
#pragma once

#include <QString>

namespace release {

/// The running program's own folder, from the system: the upgrade replaces the executable there,
/// whatever folder the program keeps its other files in.
QString ExecutableFolder();

/// Where a program file is written until it is whole and checked: path + ".new".
QString UnfinishedPath(const QString& path);

/// Removes what upgrades leave in folder: the new program's download once it is in place, and
/// the unfinished files of an upgrade that was killed.
void RemoveUpgradeLeftovers(const QString& folder);

} // namespace release
