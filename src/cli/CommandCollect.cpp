// quillory-cli collect: runs the add command in one of its modes and writes the list as a URL
// file.
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/ConsoleFrontend.h"
#include "cli/ProxyCheck.h"
#include "cli/VendorParameters.h"
#include "urls/CollectionRun.h"
#include "urls/JdItemId.h"
#include "urls/UrlEntry.h"
#include "urls/UrlFile.h"
#include "urls/UrlList.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// The mode named on the command line; none for an unknown name.
std::optional<urls::CollectionMode> ModeNamed(const QString& name) {
    if (name == u"item"_s) {
        return urls::CollectionMode::Item;
    }
    if (name == u"shop"_s) {
        return urls::CollectionMode::Shop;
    }
    if (name == u"category"_s) {
        return urls::CollectionMode::Category;
    }
    return std::nullopt;
}

// Makes the folder of path and tries the file the way the list is written at the end, so that a
// finished crawl is never lost to a place that cannot take it. "" when it can be written, else
// the system's reason.
QString OutFileProblem(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    file.cancelWriting();
    return {};
}

QList<QCommandLineOption> CollectOptions() {
    return {{u"mode"_s, u"item (one product), shop (every product of a JD shop) or category."_s,
             u"MODE"_s},
            {u"address"_s,
             u"The JD item address (http://item.jd.com/N.html), shop or category address."_s,
             u"URL"_s},
            {u"out"_s, u"URL file to write the list to."_s, u"FILE"_s},
            {u"list"_s, u"URL file whose entries the list starts with."_s, u"FILE"_s}};
}

int RunCollect(const QCommandLineParser& parser) {
    const std::optional<urls::CollectionMode> mode = ModeNamed(parser.value(u"mode"_s));
    const QString address = parser.value(u"address"_s);
    const QString outFile = parser.value(u"out"_s);
    const QString listFile = parser.value(u"list"_s);
    if (parser.isSet(u"mode"_s) && !mode) {
        return RefuseCommandLine(CollectCommand, u"--mode takes item, shop or category."_s);
    }
    if (!mode || address.isEmpty() || outFile.isEmpty()) {
        return RefuseCommandLine(CollectCommand, u"collect needs --mode, --address and --out."_s);
    }
    if (*mode == urls::CollectionMode::Item && !urls::ItemIdOfJdItemPage(address)) {
        return RefuseCommandLine(CollectCommand,
                                 u"--mode item takes a JD item address %1, not %2."_s.arg(
                                     urls::JdItemPageAddress(u"N"_s), address));
    }

    if (const QString problem = OutFileProblem(outFile); !problem.isEmpty()) {
        Err() << u"Cannot write %1: %2\n"_s.arg(outFile, problem);
        return BadCommandLine;
    }
    if (!ProxyAnswers()) {
        return Failure;
    }

    const vendor::VendorParameters vendor = ReadVendorParameters();

    // The list starts with the ids of --list, so that the run counts them as duplicates.
    urls::UrlList list;
    if (!listFile.isEmpty()) {
        const urls::UrlFileValues values = urls::ReadUrlFile(listFile, urls::UrlList::MaxEntries);
        if (!values.read) {
            Err() << u"Cannot read %1\n"_s.arg(listFile);
            return Failure;
        }
        for (const QString& value : values.kept) {
            list.append(urls::MakeEntry(urls::ItemIdOfUrlValue(value), QString()));
        }
    }
    const int before = list.count();

    ConsoleFrontend frontend(Out(), Err());
    const urls::CollectionOutcome outcome =
        urls::CollectionRun(list, frontend).run(*mode, address, vendor.serverFolder);
    if (outcome.refusal != urls::CollectionOutcome::Refusal::None) {
        return Failure;
    }
    for (int row = before; row < list.count(); ++row) {
        Out() << list.entry(row) << u'\n';
    }
    Out() << outcome.summary << u'\n';
    if (!outcome.overflowFile.isEmpty()) {
        Err() << u"Overflow file: %1\n"_s.arg(outcome.overflowFile);
    }

    QStringList lines;
    for (const QString& entry : list.entries()) {
        lines.append(urls::UrlFileLine(urls::EntryId(entry)));
    }
    if (!urls::WriteUrlFile(outFile, lines)) {
        Err() << u"Cannot write %1\n"_s.arg(outFile);
        return Failure;
    }
    return outcome.overflowFailed ? Failure : Success;
}

} // namespace

const Command CollectCommand{
    u"collect",
    u"collect --mode item|shop|category --address URL --out FILE [--list FILE]",
    u"Writes the addresses of a JD item, shop or category to a URL file.",
    &CollectOptions,
    nullptr,
    0,
    0,
    &RunCollect};

} // namespace cli
