// quillory-cli item ID: reads one JD item as the copy run does and prints its cells.
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/ProxyCheck.h"
#include "cli/VendorParameters.h"
#include "copyrun/DescriptionAdjustments.h"
#include "copyrun/ProductAssembly.h"
#include "urls/JdItemId.h"
#include "urls/UrlFile.h"
#include "vendor/VendorServer.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// Prints each cell as one "name: value" line, in the order of the table below; a value that holds
// line breaks runs over several output lines.
void PrintCells(const copyrun::ItemCells& cells) {
    // Each label is paired with the address of its cell, so one loop prints them all without
    // copying the strings.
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
    for (const auto& [name, value] : fields) {
        Out() << QString::fromUtf16(name) << u": "_s << *value << u'\n';
    }
}

QList<QCommandLineOption> ItemOptions() {
    // The default "taobao" means parser.value returns "taobao" when --format is not given, so only
    // a name that OutputFormatNamed does not know is refused.
    return {{u"format"_s, u"taobao (default) or paipai."_s, u"FORMAT"_s, u"taobao"_s}};
}

int RunItem(const QCommandLineParser& parser) {
    const QString named = parser.positionalArguments().first();
    const std::optional<app::OutputFormat> format = OutputFormatNamed(parser.value(u"format"_s));
    if (!format) {
        return RefuseCommandLine(ItemCommand, u"--format takes taobao or paipai."_s);
    }
    // Takes either the bare id or its item page address; anything else gives no id and is refused
    // before any request.
    const std::optional<QString> id = urls::ItemIdOfPlainValue(named);
    if (!id) {
        return RefuseCommandLine(ItemCommand,
                                 u"item takes a JD item id N or its address %1, not %2."_s.arg(
                                     urls::JdItemPageAddress(u"N"_s), named));
    }
    if (!ProxyAnswers()) {
        return Failure;
    }

    copyrun::ProductSources sources;
    sources.id = *id;
    sources.options.outputFormat = *format;
    // When the start page cannot be read, this says so on standard error and the run goes on with
    // the default parameters.
    sources.vendor = ReadVendorParameters();

    // The pictures are not stored here, so the description keeps its web addresses.
    copyrun::Product product = copyrun::ReadProductContent(sources);
    // The links are removed after the content is read and before the details are read, using the
    // vendor's slots.
    product.cells.description =
        copyrun::RemoveJdLinks(product.cells.description, sources.options, sources.vendor.slots);
    copyrun::ReadProductDetails(sources, product);

    PrintCells(product.cells);
    Out() << u"titleFolder: "_s << product.titleFolderName << u'\n';
    for (const QString& piece : product.downloadList) {
        Out() << u"download: "_s << piece << u'\n';
    }
    // The cells are printed even when the product would not be copied, so the exit code alone
    // tells the two cases apart.
    if (const QString reason = copyrun::FailureReason(product); !reason.isEmpty()) {
        Err() << u"not copied: "_s << reason << u'\n';
        return Failure;
    }
    return Success;
}

} // namespace

// No notes, and exactly one plain argument: the id or address.
const Command ItemCommand{u"item",
                          u"item ID|URL [--format taobao|paipai]",
                          u"Reads one JD item as copy does and prints its upload-file cells.",
                          &ItemOptions,
                          nullptr,
                          1,
                          1,
                          &RunItem};

} // namespace cli
