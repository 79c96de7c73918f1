// quillory-cli vendor: reads the start page as start-up does and shows what came of it.
#include "app/StartPage.h"
#include "app/cli/Cli.h"
#include "app/cli/Commands.h"
#include "web/VendorServer.h"

using namespace Qt::StringLiterals;

namespace app::cli {

namespace {

// The slots some operation reads; the others only carry the vendor's own labels.
constexpr int slotsRead[] = {0,  1,  3,  4,  5,  7,  29, 30, 31, 32, 33,
                             36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 48};

} // namespace

int RunVendor(const QStringList& arguments) {
    QCommandLineParser parser;
    // Whatever ReadArguments reports is refused together with the help of the vendor command.
    if (const QString problem = ReadArguments(parser, arguments); !problem.isEmpty()) {
        return RefuseCommandLine(u"vendor"_s, problem);
    }
    VendorParameters parameters;
    const StartPageOutcome outcome = ReadStartPage(parameters);
    const web::VendorHosts hosts = web::CurrentVendorHosts();
    // An empty host means no host answered, and parameters keep their defaults.
    if (outcome.host.isEmpty()) {
        Out() << u"Neither vendor host answered (%1, %2): the program runs with its default "
                 u"parameters.\n"_s.arg(hosts.primary, hosts.secondary);
        return Failure;
    }
    // The answering host is compared with the primary one to name it in the output.
    const bool primary = outcome.host == hosts.primary;
    Out() << u"Answered: %1 (%2 host)\n"_s.arg(outcome.host,
                                               primary ? u"primary"_s : u"secondary"_s);
    Out() << u"Marker \"%1\": %2\n"_s.arg(QString::fromUtf16(web::vendor::StartPageMarker),
                                          outcome.markerFound ? u"found"_s : u"missing"_s);
    Out() << u"ServerFolder: %1\n"_s.arg(parameters.serverFolder);
    // Prints only the slots listed in slotsRead, each by its index, with at() on parameters.slots.
    for (const int slot : slotsRead) {
        Out() << u"slot %1: %2\n"_s.arg(slot).arg(parameters.slots.at(slot));
    }
    // Success needs both an answering host and the start-page marker.
    return outcome.markerFound ? Success : Failure;
}

} // namespace app::cli
