// The files of an upgrade beside the running executable, named as on this system.
#include "upgrade/ProgramFiles.h"

#include "release/ExecutableNames.h"
#include "web/Paths.h"

namespace upgrade {

QString UpdaterPath(const QString& folder) {
    return web::JoinPath(folder, QString::fromUtf16(release::UpdaterFileName));
}

} // namespace upgrade
