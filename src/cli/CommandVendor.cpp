// quillory-cli vendor: reads the start page as start-up does and shows what came of it.
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/ProxyCheck.h"
#include "vendor/StartPage.h"
#include "vendor/VendorServer.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

using namespace vendor::Slot;

// The slots some operation reads; the others only carry the vendor's own labels.
constexpr int slotsRead[] = {
    ApiGateway,         ServerFolderSource,     ApiSignMethod,       ApiVersion,
    ApiFormat,          StartAddress,           PictureTagEnd,       PictureAddressAttribute,
    PictureAddressEnd,  SecondPictureStart,     SecondPictureEnd,    JdLinkMark,
    TutorialAddress,    DescriptionIdFirst,     DescriptionTemplate, DescriptionSecond,
    DescriptionEnd,     DescriptionCutStart,    DescriptionCutEnd,   DescriptionFind,
    DescriptionReplace, DescriptionAddressFirst};

int RunVendor(const QCommandLineParser&) {
    if (!ProxyAnswers()) {
        return Failure;
    }
    // Starts from the default parameters, which ReadStartPage fills in from the page that
    // answered.
    vendor::VendorParameters parameters;
    const vendor::StartPageOutcome outcome = vendor::ReadStartPage(parameters);
    const vendor::VendorHosts hosts = vendor::CurrentVendorHosts();
    // An empty host means neither the primary nor the secondary host answered.
    if (outcome.host.isEmpty()) {
        Out() << u"Neither vendor host answered (%1, %2): the program runs with its default "
                 u"parameters.\n"_s.arg(hosts.primary, hosts.secondary);
        return Failure;
    }
    // Any answering host other than the primary one is reported as the secondary host.
    const bool primary = outcome.host == hosts.primary;
    Out() << u"Answered: %1 (%2 host)\n"_s.arg(outcome.host,
                                               primary ? u"primary"_s : u"secondary"_s);
    Out() << u"Marker \"%1\": %2\n"_s.arg(QString::fromUtf16(vendor::StartPageMarker),
                                          outcome.markerFound
                                              ? u"found"_s
                                              : u"missing, so the program runs with its default "
                                                u"parameters"_s);
    Out() << u"ServerFolder: %1\n"_s.arg(parameters.serverFolder);
    // The slots matter to whoever looks after the vendor's pages, not to the user.
    if (Globals().verbose) {
        // Only the slots named in slotsRead are listed, each by its number and value.
        for (const int slot : slotsRead) {
            Out() << u"slot %1: %2\n"_s.arg(slot).arg(parameters.slots.at(slot));
        }
    }
    // A host that answered without the marker still gives Failure, since the program then runs
    // with its default parameters.
    return outcome.markerFound ? Success : Failure;
}

} // namespace

// Takes no options and no plain arguments.
const Command VendorCommand{
    u"vendor",  u"vendor", u"Shows the vendor host that answered and the server folder.",
    &NoOptions, nullptr,   0,
    0,          &RunVendor};

} // namespace cli
