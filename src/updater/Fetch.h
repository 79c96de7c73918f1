// Parvel's HTTP GET: two attempts, each waited for on a monotonic clock on the upgrade's thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

namespace updater {

struct WaitLimits {
    std::chrono::milliseconds shortWait{5000};    ///< the version file
    std::chrono::milliseconds longWait{60000};    ///< the downloads
    std::chrono::milliseconds programExit{30000}; ///< Quillory ending before its replacement
};

/// The limits every wait uses; tests shorten them.
WaitLimits CurrentWaitLimits();
void SetWaitLimits(const WaitLimits& limits);

/// The largest download taken, far above any program.
inline constexpr qint64 MaxDownloadBytes = 256LL * 1024 * 1024;

/// The body at address: a second attempt only when the first ran out of time. Nothing when the
/// address is not http, neither attempt was answered in time, the connection failed, the body
/// is empty or larger than MaxDownloadBytes, or the thread was asked to stop. The HTTP status is
/// not looked at, and redirects are not followed: what counts is the signature of what came. For
/// small files: the body is held in memory. Waits in a local event loop: not for a window's
/// thread.
std::optional<QByteArray> Fetch(const QString& address, std::chrono::milliseconds limit);

/// As Fetch, but the body goes into the file at path (created or emptied) as it arrives, through
/// a buffer of a fixed size: memory does not grow with the download. False when Fetch would give
/// nothing or the file cannot be written; the file then holds whatever came.
[[nodiscard]] bool FetchToFile(const QString& address, const QString& path,
                               std::chrono::milliseconds limit);

} // namespace updater
