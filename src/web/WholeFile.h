// Writing a whole file at once, so that it is never found half written.
#pragma once

#include <QByteArray>
#include <QString>

namespace web {

/// Whether a whole-file write waits until its bytes are on the disk before it takes the name.
enum class DiskSync {
    Wait, ///< survives a power failure whole or not at all (costs a disk flush per file)
    Skip, ///< never seen half written by a reader, but left to the system's own flushing
};

/// Replaces the file at path with bytes through a temporary file beside it and a rename; an
/// existing file stays as it was when this fails. False on failure, which is logged with the
/// system's reason.
[[nodiscard]] bool WriteWholeFile(const QString& path, const QByteArray& bytes,
                                  DiskSync sync = DiskSync::Wait);

} // namespace web
