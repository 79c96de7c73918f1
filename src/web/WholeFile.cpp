// Writing a whole file at once, so that it is never found half written.
#include "web/WholeFile.h"

#include "web/Log.h"

#include <QSaveFile>

namespace web {

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        return true;
    }
    qCWarning(lcWeb).noquote() << "could not write" << path << "-" << file.errorString();
    return false;
}

} // namespace web
