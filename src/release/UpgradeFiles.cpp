// The files an upgrade writes beside the running program.
#include "release/UpgradeFiles.h"

#include "release/ExecutableNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace release {

// The folder comes from the running executable's own location, with separators in the platform's
// native form, such as backslashes on Windows.
QString ExecutableFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString UnfinishedPath(const QString& path) {
    return path + u".new"_s;
}

void RemoveUpgradeLeftovers(const QString& folder) {
    const QDir dir(folder);
    const QString backup = dir.filePath(QString::fromUtf16(BackupFileName));
    // The backup is removed twice over: once as the finished file here, and once as its ".new"
    // form in the loop. QFile::remove only returns false for a file that is not there, so each
    // call is harmless when nothing is left.
    QFile::remove(backup);
    for (const char16_t* name : {ProgramFileName, UpdaterFileName, BackupFileName}) {
        QFile::remove(UnfinishedPath(dir.filePath(QString::fromUtf16(name))));
    }
}

} // namespace release
