// The files of an upgrade in the program folder, named as on this system.
#include "upgrade/ProgramFiles.h"

#include "web/ExecutableNames.h"
#include "web/Paths.h"

using namespace Qt::StringLiterals;

namespace upgrade {

QString UpdaterPath() {
    return web::ProgramFile(QString::fromUtf16(web::UpdaterFileName));
}

QString VersionRecordPath() {
    return web::ProgramFile(u"tb.dat"_s);
}

} // namespace upgrade
