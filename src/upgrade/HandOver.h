// Handing over to the updater Parvel, fetched first when the program folder lacks it.
#pragma once

#include "app/Frontend.h"
#include "upgrade/UpgradeCheck.h"

#include <QString>

namespace upgrade {

/// Starts the updater in the program folder, without a shell or arguments. A missing updater is
/// downloaded first and kept only when it is signed for version; otherwise the user is told the
/// upgrade failed and nothing is stored. HandedOver or DownloadFailed.
CheckResult HandOver(const QString& version, app::Frontend& frontend);

} // namespace upgrade
