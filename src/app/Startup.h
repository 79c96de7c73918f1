// What the program does when its window loads, before the user does anything: the support files
// beside the program and the vendor's parameters.
#pragma once

#include "vendor/ParameterSlots.h"
#include "vendor/StartPage.h"

#include <functional>

namespace app {

/// The program's name and version: "Quilloryv2.2".
QString WindowCaption();

/// Runs once the start page was read with its marker; true when it handed over to the updater,
/// after which the program closes and start-up ends.
using VersionCheck = std::function<bool(const vendor::VendorParameters& parameters)>;

struct StartupOutcome {
    vendor::StartPageOutcome startPage;
    bool handedOver = false; ///< the version check started the updater: close every window
};

/// After the skin is stored: reads the start page into parameters, runs checkVersion when the page
/// held the marker, then stores the missing watermark pictures and removes what upgrades left
/// beside the executable. Every step goes on whatever the one before it did; downloads that fail
/// leave their file missing.
StartupOutcome RunStartup(vendor::VendorParameters& parameters, const VersionCheck& checkVersion);

} // namespace app
