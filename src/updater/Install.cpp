// Putting the new executable in place: first as the backup file, then over Quillory's own.
#include "updater/Install.h"

#include <QFile>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace updater {

bool ReplaceWithProgram(const QString& path, const QByteArray& body) {
    const QString temporary = path + u".new"_s;
    QFile file(temporary);
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(body) == body.size();
    file.close();
    const bool executable =
        written && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                       QFile::ExeOther);
    std::error_code error;
    // Replaces the target in one step, also where the target exists (MoveFileEx on Windows).
    if (executable) {
        std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                                std::filesystem::path(path.toStdU16String()), error);
    }
    if (!executable || error) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool CopyProgramOver(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        return false;
    }
    return ReplaceWithProgram(to, source.readAll());
}

} // namespace updater
