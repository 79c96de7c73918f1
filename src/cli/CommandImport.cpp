// quillory-cli import FILE: reads a URL file as the import does and prints the entries it made.
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/ConsoleFrontend.h"
#include "urls/ImportUrlFile.h"
#include "urls/UrlList.h"

using namespace Qt::StringLiterals;

namespace cli {

int RunImport(const QStringList& arguments) {
    QCommandLineParser parser;
    if (const QString problem = ReadArguments(parser, arguments, 1, 1); !problem.isEmpty()) {
        return RefuseCommandLine(u"import"_s, problem);
    }
    const QString fileName = parser.positionalArguments().first();
    if (!fileName.contains(u"txt"_s)) {
        return RefuseCommandLine(
            u"import"_s,
            u"The import takes only file names that contain \"txt\": %1"_s.arg(fileName));
    }
    // Standard output carries the entries alone; the import's messages go beside the progress.
    ConsoleFrontend frontend(Err(), Err(), true, fileName);
    urls::UrlList list;
    const urls::ImportOutcome outcome = urls::ImportUrlFile(list, frontend);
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

} // namespace cli
