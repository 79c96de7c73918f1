// The files of an upgrade beside the running executable, named as on this system.
#pragma once

#include <QString>

namespace upgrade {

/// The updater Parvel in folder.
QString UpdaterPath(const QString& folder);

} // namespace upgrade
