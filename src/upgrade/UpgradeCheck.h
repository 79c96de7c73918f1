// The two upgrade checks: at start-up against the built-in version, and on the user's request
// against the version the last upgrade recorded.
#pragma once

#include "app/Frontend.h"
#include "release/UpgradeFiles.h"
#include "vendor/ParameterSlots.h"

namespace upgrade {

enum class CheckResult {
    NoUpgrade, ///< the vendor announces nothing newer; no question was asked
    Declined,  ///< the user answered Cancel
    Failed,    ///< the upgrade was refused or the updater could not be fetched; the user was told
    /// The updater was started: the caller closes every window and the program ends, which
    /// frees its executable for the updater.
    HandedOver,
};

/// The start-up check, run once the vendor's start page was read with its marker (vendor holds
/// what it gave; the check reads only fixed paths of the primary host). Offers the upgrade only
/// when the vendor announces a version above the built-in one, and fetches an updater only when
/// it is signed for that version. folder is the executable's, which the upgrade replaces.
CheckResult RunStartupCheck(const vendor::VendorParameters& vendor, app::Frontend& frontend,
                            const QString& folder = release::ExecutableFolder());

/// The check the user asks for: compares the vendor's version with the one recorded in tb.dat in
/// folder and asks whether to upgrade, or to force the upgrade when nothing newer is announced;
/// with no recorded version it hands over without a question. Whatever the answer, no release
/// older than this program or the recorded version is installed.
CheckResult RunManualCheck(const vendor::VendorParameters& vendor, app::Frontend& frontend,
                           const QString& folder = release::ExecutableFolder());

} // namespace upgrade
