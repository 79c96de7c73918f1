// Where the program keeps its files, and how paths are joined.
#include "web/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace web {

namespace {

QString& ProgramFolderOverride() {
    static QString folder;
    return folder;
}

} // namespace

QString JoinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty()) {
        return name;
    }
    if (folder.endsWith(u'/') || folder.endsWith(u'\\')) {
        return folder + name;
    }
    return folder + QDir::separator() + name;
}

QString ProgramFolder() {
    if (!ProgramFolderOverride().isEmpty()) {
        return ProgramFolderOverride();
    }
    const QString executableFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(executableFolder).isWritable()) {
        return QDir::toNativeSeparators(executableFolder);
    }
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataFolder);
    return QDir::toNativeSeparators(dataFolder);
}

void SetProgramFolder(const QString& folder) {
    ProgramFolderOverride() = folder;
}

QString ProgramFile(const QString& name) {
    return JoinPath(ProgramFolder(), name);
}

bool FileExists(const QString& path) {
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

} // namespace web
