// Writing a whole file at once, so that it is never found half written.
#include "web/WholeFile.h"

#include "web/Log.h"

#include <QFile>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace web {

namespace {

bool Failed(const QString& path, const QString& reason) {
    qCWarning(lcWeb).noquote() << "could not write" << path << "-" << reason;
    return false;
}

// QSaveFile always flushes to the disk before its rename, which costs more than the write of a
// small file: this writes the temporary file itself and renames it over the target.
bool WriteAndRename(const QString& path, const QByteArray& bytes) {
    QFile part(path + u".part"_s);
    if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        part.write(bytes) != bytes.size() || !part.flush()) {
        const QString reason = part.errorString();
        part.remove();
        return Failed(path, reason);
    }
    part.close();
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(part.fileName().toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), error);
    if (error) {
        part.remove();
        return Failed(path, QString::fromStdString(error.message()));
    }
    return true;
}

} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, DiskSync sync) {
    if (sync == DiskSync::Skip) {
        return WriteAndRename(path, bytes);
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        return true;
    }
    return Failed(path, file.errorString());
}

} // namespace web
