// The files of an upgrade in the program folder, named as on this system.
#include "upgrade/ProgramFiles.h"

#include "release/ExecutableNames.h"
#include "release/VersionRecord.h"
#include "web/Paths.h"

using namespace Qt::StringLiterals;

namespace upgrade {

QString UpdaterPath() {
    return web::ProgramFile(QString::fromUtf16(release::UpdaterFileName));
}

QString VersionRecordPath() {
    return release::VersionRecordPath(web::ProgramFolder());
}

} // namespace upgrade
