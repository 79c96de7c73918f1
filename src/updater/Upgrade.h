// One upgrade of Quillory in its folder, headless: it fetches, checks, waits and installs, and
// runs on a thread of its own so that Parvel's window never waits for the network.
#pragma once

#include <QString>

namespace updater {

struct UpgradeRequest {
    QString folder;             ///< Quillory's folder: its executable, the backup and tb.dat
    QString acceptedVersion;    ///< the version Quillory asked about; "" when started by hand
    qint64 quilloryProcess = 0; ///< the Quillory to wait for before the replacement; 0 for none
};

enum class UpgradeOutcome {
    Installed,
    DownloadFailed, ///< the release or its download was refused
    StillRunning,   ///< Quillory did not end in time
    NotReplaced,    ///< the executable could not be replaced; the backup stays for the next try
    Stopped,        ///< the thread was asked to stop before the replacement
};

/// The message the user gets for an outcome; "" when there is none to show.
QString OutcomeMessage(UpgradeOutcome outcome);

/// Runs the upgrade on the calling thread, which must not be a window's: its waits nest event
/// loops. A request to interrupt the calling QThread stops it before the executable is replaced.
UpgradeOutcome Upgrade(const UpgradeRequest& request);

} // namespace updater
