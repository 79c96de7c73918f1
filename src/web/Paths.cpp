// Where the program keeps its files, and how paths are joined.
#include "web/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace web {

namespace {

QString& ProgramFolderOverride() {
    static QString folder;
    return folder;
}

// A folder's flags do not tell: Windows clears the read-only flag of "C:\Program Files" though
// only an administrator may write there. A file made and removed again does.
bool CanCreateFilesIn(const QString& folder) {
    QTemporaryFile probe(folder + u"/.quillory-XXXXXX"_s);
    return probe.open();
}

} // namespace

QString JoinPath(const QString& folder, const QString& name) {
    const bool separated = folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\');
    return QDir::toNativeSeparators(separated ? QString(folder + name) : folder + u'/' + name);
}

QString ProgramFolder() {
    if (!ProgramFolderOverride().isEmpty()) {
        return ProgramFolderOverride();
    }
    const QString executableFolder = QCoreApplication::applicationDirPath();
    if (CanCreateFilesIn(executableFolder)) {
        return QDir::toNativeSeparators(executableFolder);
    }
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataFolder);
    return QDir::toNativeSeparators(dataFolder);
}

void SetProgramFolder(const QString& folder) {
    ProgramFolderOverride() = QDir::toNativeSeparators(folder);
}

QString ProgramFile(const QString& name) {
    return JoinPath(ProgramFolder(), name);
}

bool FileExists(const QString& path) {
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

} // namespace web
