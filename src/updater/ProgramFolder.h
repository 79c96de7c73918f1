// The files Parvel works on, in the folder it was started from.
#pragma once

#include <QString>

namespace updater {

/// name in folder; a folder that already ends in a separator (a root such as "C:\" or "/") gets
/// none added.
QString InFolder(const QString& folder, const QString& name);

} // namespace updater
