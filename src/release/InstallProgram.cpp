// Putting a checked program file in place.
#include "release/InstallProgram.h"

#include "release/DiskFlush.h"
#include "release/Log.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace release {

bool InstallProgram(const QString& unfinished, const QString& path) {
    QFile file(unfinished);
    const bool ready = file.open(QIODevice::ReadWrite) && FlushToDisk(file) &&
                       file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);
    file.close();
    std::error_code error;
    // Replaces the target in one step, also where the target exists (MoveFileEx on Windows);
    // QFile::rename never replaces a file.
    if (ready) {
        std::filesystem::rename(std::filesystem::path(unfinished.toStdU16String()),
                                std::filesystem::path(path.toStdU16String()), error);
    }
    if (!ready || error) {
        qCWarning(lcRelease).noquote()
            << "could not store" << path << "-"
            << (error ? QString::fromStdString(error.message()) : file.errorString());
        QFile::remove(unfinished);
        return false;
    }
    return true;
}

} // namespace release
