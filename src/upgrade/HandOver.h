// Handing over to the updater Parvel, fetched and checked afresh at every hand-over.
#pragma once

#include "app/Frontend.h"
#include "upgrade/UpgradeCheck.h"

#include <QString>

namespace upgrade {

/// Downloads the updater into the program folder, over any file of its name, and starts it there
/// without a shell or arguments, only when the download is signed for version; otherwise the user
/// is told the upgrade failed, the folder keeps what it had and nothing starts. HandedOver or
/// DownloadFailed.
CheckResult HandOver(const QString& version, app::Frontend& frontend);

} // namespace upgrade
