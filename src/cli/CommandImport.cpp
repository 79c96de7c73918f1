// quillory-cli import FILE: reads a URL file as the import does and prints the entries it made.
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/ConsoleFrontend.h"
#include "cli/ProxyCheck.h"
#include "cli/UrlFileCheck.h"
#include "urls/ImportUrlFile.h"
#include "urls/UrlList.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

int RunImport(const QCommandLineParser& parser) {
    const QString fileName = parser.positionalArguments().first();
    if (!fileName.contains(u"txt"_s)) {
        return RefuseCommandLine(
            ImportCommand,
            u"The import takes only file names that contain \"txt\": %1"_s.arg(fileName));
    }
    if (const int code = CheckUrlFile(fileName, Failure); code != Success) {
        return code;
    }
    if (!ProxyAnswers()) {
        return Failure;
    }
    // Standard output carries the entries alone; the import's messages go beside the progress.
    ConsoleFrontend frontend(Err(), Err(), true, fileName);
    urls::UrlList list;
    const urls::ImportOutcome outcome = urls::ImportUrlFile(list, frontend, true);
    if (!outcome.fileRead) {
        Err() << u"Cannot read %1\n"_s.arg(fileName);
        return Failure;
    }
    for (const QString& entry : list.entries()) {
        Out() << entry << u'\n';
    }
    if (!outcome.overflowFile.isEmpty()) {
        Err() << u"Overflow file: %1\n"_s.arg(outcome.overflowFile);
    }
    return Success;
}

} // namespace

const Command ImportCommand{
    u"import",  u"import FILE", u"Prints the products of a URL file with their titles.",
    &NoOptions, &UrlFileForms,  1,
    1,          &RunImport};

} // namespace cli
