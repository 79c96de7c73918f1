// quillory-cli upgrade: the upgrade check the user asks for (or the one start-up runs), with the
// questions answered from the command line, and the hand-over to the updater.
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/ConsoleFrontend.h"
#include "cli/ProxyCheck.h"
#include "release/UpgradeFiles.h"
#include "upgrade/ProgramFiles.h"
#include "upgrade/UpgradeCheck.h"
#include "vendor/StartPage.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

QList<QCommandLineOption> UpgradeOptions() {
    return {
        {u"yes"_s, u"Answer OK to the upgrade questions; without it they are answered Cancel."_s},
        {u"startup"_s, u"Run the check of the program's start instead: after the vendor's start "
                       u"page, against the built-in version."_s},
    };
}

int RunUpgrade(const QCommandLineParser& parser) {
    if (!ProxyAnswers()) {
        return Failure;
    }
    ConsoleFrontend frontend(Out(), Err(), parser.isSet(u"yes"_s));
    vendor::VendorParameters parameters;
    upgrade::CheckResult result = upgrade::CheckResult::NoUpgrade;
    if (!parser.isSet(u"startup"_s)) {
        result = upgrade::RunManualCheck(parameters, frontend);
    } else if (vendor::ReadStartPage(parameters).markerFound) {
        result = upgrade::RunStartupCheck(parameters, frontend);
    } else {
        // Start-up checks for an upgrade only once the vendor's start page has been read.
        Out() << u"The vendor's start page could not be read: no upgrade check.\n"_s;
        return Failure;
    }
    switch (result) {
    case upgrade::CheckResult::NoUpgrade:
        Out() << u"No newer version announced.\n"_s;
        return Success;
    case upgrade::CheckResult::Declined:
        Out() << u"Not upgraded.\n"_s;
        return Success;
    case upgrade::CheckResult::Failed:
        return Failure;
    case upgrade::CheckResult::HandedOver:
        break;
    }
    Out() << u"Started the updater %1; this program ends so that it can be replaced.\n"_s.arg(
        upgrade::UpdaterPath(release::ExecutableFolder()));
    return Success;
}

} // namespace

const Command UpgradeCommand{u"upgrade",
                             u"upgrade [--yes] [--startup]",
                             u"Checks for a newer version and hands over to the updater.",
                             &UpgradeOptions,
                             nullptr,
                             0,
                             0,
                             &RunUpgrade};

} // namespace cli
