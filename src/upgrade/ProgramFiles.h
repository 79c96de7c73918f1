// The files of an upgrade in the program folder, named as on this system.
#pragma once

#include <QString>

namespace upgrade {

/// The updater Parvel in the program folder.
QString UpdaterPath();

/// tb.dat in the program folder, where the updater records the installed version.
QString VersionRecordPath();

} // namespace upgrade
