// Parvel's HTTP GET: two attempts, each waited for on a monotonic clock while the window paints.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

namespace updater {

struct WaitLimits {
    std::chrono::milliseconds shortWait{5000}; ///< the version file
    std::chrono::milliseconds longWait{60000}; ///< the downloads
};

/// The limits every attempt uses; tests shorten them.
WaitLimits CurrentWaitLimits();
void SetWaitLimits(const WaitLimits& limits);

/// The largest download taken, far above any program.
inline constexpr qint64 MaxDownloadBytes = 256LL * 1024 * 1024;

/// The body at address: a second attempt only when the first ran out of time. Nothing when the
/// address is not http, neither attempt was answered in time, the connection failed or the body
/// is empty or larger than MaxDownloadBytes. The HTTP status is not looked at, and redirects are
/// not followed: what counts is the signature of what came.
std::optional<QByteArray> Fetch(const QString& address, std::chrono::milliseconds limit);

} // namespace updater
