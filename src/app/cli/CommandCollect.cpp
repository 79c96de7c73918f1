// quillory-cli collect: runs the add command in one of its modes and writes the list as a URL
// file.
#include "app/ConsoleFrontend.h"
#include "app/cli/Cli.h"
#include "app/cli/Commands.h"
#include "app/cli/VendorParameters.h"
#include "urls/CollectionRun.h"
#include "urls/UrlEntry.h"
#include "urls/UrlFile.h"
#include "urls/UrlList.h"

using namespace Qt::StringLiterals;

namespace app::cli {

namespace {

// This prints the problem and the usage to standard error and returns the exit code, so each
// caller can return its result directly.
int BadCollectArguments(const QString& problem) {
    Err() << problem
          << u"\nUsage: collect --mode item|shop|category --address URL --out FILE "
             u"[--list FILE]\n"_s;
    return BadCommandLine;
}

// The mode box's text for a mode named on the command line; "" for an unknown name.
QString ModeText(const QString& name) {
    if (name == u"item"_s) {
        return QString::fromUtf16(urls::ItemModeText);
    }
    if (name == u"shop"_s) {
        return QString::fromUtf16(urls::ShopModeText);
    }
    if (name == u"category"_s) {
        return QString::fromUtf16(urls::CategoryModeText);
    }
    return {};
}

} // namespace

int RunCollect(const QStringList& arguments) {
    QString modeText;
    QString address;
    QString outFile;
    QString listFile;
    // Options come in pairs, each followed by its value, and an option with no value after it is
    // refused. When an option is repeated its last value wins, so "--out a.txt --out b.txt" writes
    // b.txt; each --mode value is checked as it comes.
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& option = arguments.at(at);
        if (at + 1 >= arguments.size()) {
            return BadCollectArguments(u"%1 needs a value."_s.arg(option));
        }
        const QString value = arguments.at(++at);
        if (option == u"--mode"_s) {
            modeText = ModeText(value);
            if (modeText.isEmpty()) {
                return BadCollectArguments(u"--mode takes item, shop or category."_s);
            }
        } else if (option == u"--address"_s) {
            address = value;
        } else if (option == u"--out"_s) {
            outFile = value;
        } else if (option == u"--list"_s) {
            listFile = value;
        } else {
            return BadCollectArguments(u"Unknown option %1."_s.arg(option));
        }
    }
    // --list is the only option that may be left out.
    if (modeText.isEmpty() || address.isEmpty() || outFile.isEmpty()) {
        return BadCollectArguments(u"collect needs --mode, --address and --out."_s);
    }

    // The parameters are read before the run because the run needs the server folder from them.
    const VendorParameters vendor = ReadVendorParameters();

    // The list starts with the ids of --list, so that the run counts them as duplicates.
    urls::UrlList list;
    // Reading stops at the list's MaxEntries. Each kept URL line is reduced to its item id and
    // made into an entry with an empty second part.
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
    // Rows from before onward are the run's new entries. Only those are printed, while the written
    // file also holds the --list ids.
    const int before = list.count();

    ConsoleFrontend frontend;
    const urls::CollectionOutcome outcome =
        urls::CollectionRun(list, frontend).run(modeText, address, vendor.serverFolder);
    // A refused run prints nothing here and writes no output file.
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

    // Every entry, old and new, is written by its id, so the file can be given to a later run as
    // --list.
    QStringList lines;
    for (const QString& entry : list.entries()) {
        lines.append(urls::UrlFileLine(urls::EntryId(entry)));
    }
    if (!urls::WriteUrlFile(outFile, lines)) {
        Err() << u"Cannot write %1\n"_s.arg(outFile);
        return Failure;
    }
    // When the overflow file could not be written, the main file is still written but the exit
    // code is Failure.
    return outcome.overflowFailed ? Failure : Success;
}

} // namespace app::cli
