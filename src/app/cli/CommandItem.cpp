// quillory-cli item ID: reads one JD item as the copy run does and prints its cells.
#include "app/RunOptions.h"
#include "app/cli/Cli.h"
#include "app/cli/Commands.h"
#include "app/cli/VendorParameters.h"
#include "copyrun/ProductAssembly.h"
#include "web/VendorServer.h"

using namespace Qt::StringLiterals;

namespace app::cli {

namespace {

// Prints the problem and the usage on standard error; every refusal in RunItem goes through here,
// so each one exits with BadCommandLine.
int BadItemArguments(const QString& problem) {
    Err() << problem << u"\nUsage: item ID [--format taobao|paipai]\n"_s;
    return BadCommandLine;
}

void PrintCells(const copyrun::ItemCells& cells) {
    // Pairs each printed label with a pointer into cells, which fixes the order of the output; the
    // pointers are only used during this call.
    const std::pair<const char16_t*, const QString*> fields[] = {
        {u"title", &cells.title},
        {u"cid", &cells.cid},
        {u"locationState", &cells.locationState},
        {u"locationCity", &cells.locationCity},
        {u"price", &cells.price},
        {u"description", &cells.description},
        {u"picture", &cells.picture},
        {u"mainPictures", &cells.mainPictures},
        {u"propAlias", &cells.propAlias},
        {u"cateProps", &cells.cateProps},
        {u"inputPids", &cells.inputPids},
        {u"inputValues", &cells.inputValues},
        {u"foodparame", &cells.foodparame},
    };
    // Prints one "name: value" line per field; a value that holds line breaks runs over several
    // lines.
    for (const auto& [name, value] : fields) {
        Out() << QString::fromUtf16(name) << u": "_s << *value << u'\n';
    }
}

} // namespace

int RunItem(const QStringList& arguments) {
    QString id;
    OutputFormat format = OutputFormat::TaobaoAssistant;
    // Options and the id may come in any order; --format takes the argument after it as its value.
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& argument = arguments.at(at);
        if (argument == u"--format"_s) {
            // value() gives an empty string when --format is the last argument, so that case is
            // refused as neither taobao nor paipai.
            const QString value = arguments.value(++at);
            if (value == u"taobao"_s) {
                format = OutputFormat::TaobaoAssistant;
            } else if (value == u"paipai"_s) {
                format = OutputFormat::Paipai;
            } else {
                return BadItemArguments(u"--format takes taobao or paipai."_s);
            }
        } else if (argument.startsWith(u"--"_s)) {
            return BadItemArguments(u"Unknown option %1."_s.arg(argument));
        } else if (id.isEmpty()) {
            id = argument;
        } else {
            return BadItemArguments(u"item takes one JD item id."_s);
        }
    }
    // Catches a missing id and an id of spaces only, such as " ".
    if (id.trimmed().isEmpty()) {
        return BadItemArguments(u"item needs a JD item id."_s);
    }

    copyrun::ProductSources sources;
    sources.id = id;
    sources.options.outputFormat = format;
    sources.vendor = ReadVendorParameters();

    // The pictures are not stored here, so the description keeps its web addresses.
    copyrun::Product product = copyrun::ReadProductContent(sources);
    // Runs after ReadProductContent and completes the same product from the same sources.
    copyrun::ReadProductDetails(sources, product);

    PrintCells(product.cells);
    Out() << u"titleFolder: "_s << product.titleFolderName << u'\n';
    for (const QString& piece : product.downloadList) {
        Out() << u"download: "_s << piece << u'\n';
    }
    // The cells are printed in any case, but the exit code is Success only when IsCopied accepts
    // them.
    return copyrun::IsCopied(product.cells) ? Success : Failure;
}

} // namespace app::cli
