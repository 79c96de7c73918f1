// Handing over to the updater Parvel, fetched and checked afresh at every hand-over.
#pragma once

#include "app/Frontend.h"
#include "upgrade/UpgradeCheck.h"

#include <QString>

namespace upgrade {

/// Downloads the updater into folder (the running executable's), over any file of its name, and
/// starts it there without a shell, only when version may be installed (no older release than
/// this program's or tb.dat's), the folder can be written and the download is signed for
/// version. Otherwise the user is told the upgrade failed (and why, for a folder that cannot be
/// written), the folder keeps what it had and nothing starts. HandedOver or Failed.
CheckResult HandOver(const QString& version, const QString& folder, app::Frontend& frontend);

} // namespace upgrade
