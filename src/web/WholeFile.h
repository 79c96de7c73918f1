// Writing a whole file at once, so that it is never found half written.
#pragma once

#include <QByteArray>
#include <QString>

namespace web {

/// Replaces the file at path with bytes through a temporary file and a rename; an existing file
/// stays as it was when this fails. False on failure, which is logged with the system's reason.
[[nodiscard]] bool WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace web
