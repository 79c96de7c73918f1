// Putting the new executable over Quillory's own.
#include "updater/CopyProgram.h"

#include "release/InstallProgram.h"
#include "release/UpgradeFiles.h"

#include <QFile>

namespace updater {

bool CopyProgramOver(const QString& from, const QString& to) {
    const QString unfinished = release::UnfinishedPath(to);
    // QFile::copy never writes over a file.
    QFile::remove(unfinished);
    return QFile::copy(from, unfinished) && release::InstallProgram(unfinished, to);
}

} // namespace updater
