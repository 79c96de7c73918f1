// quillory-cli import FILE: reads a URL file as the import does and prints the entries it made.
#include "app/ConsoleFrontend.h"
#include "app/cli/Cli.h"
#include "app/cli/Commands.h"
#include "urls/ImportUrlFile.h"
#include "urls/UrlList.h"

using namespace Qt::StringLiterals;

namespace app::cli {

namespace {

// Standard output carries the entries alone; the import's messages go beside the progress.
class ImportFrontend : public ConsoleFrontend {
public:
    explicit ImportFrontend(const QString& fileName) : ConsoleFrontend(true, fileName) {}
    void showMessage(const QString& text) override { Err() << text << Qt::endl; }
};

} // namespace

int RunImport(const QStringList& arguments) {
    if (arguments.size() != 1 || arguments.first().startsWith(u"--"_s)) {
        Err() << u"import takes one argument: the URL file.\n"_s;
        return BadCommandLine;
    }
    const QString fileName = arguments.first();
    if (!fileName.contains(u"txt"_s)) {
        Err() << u"The import takes only file names that contain \"txt\": %1\n"_s.arg(fileName);
        return BadCommandLine;
    }
    ImportFrontend frontend(fileName);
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

} // namespace app::cli
