// quillory-cli copy: imports a URL file and runs the copy run over it with options from the
// command line.
#include "app/OptionChecks.h"
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/ConsoleFrontend.h"
#include "cli/VendorParameters.h"
#include "copyrun/CopyRun.h"
#include "images/WatermarkSettings.h"
#include "urls/ImportUrlFile.h"
#include "urls/UrlList.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

struct CopyCommandLine {
    QString urlFile;
    app::RunOptions options;
    QString problem; ///< why the command line was refused
};

QList<QCommandLineOption> CopyOptions() {
    return {
        {u"urls"_s, u"URL file to copy (as the import reads it)."_s, u"FILE"_s},
        {u"csv"_s, u"Upload file to write; must end in .csv."_s, u"PATH"_s},
        {u"format"_s, u"taobao (default) or paipai."_s, u"FORMAT"_s, u"taobao"_s},
        {u"price-percent"_s, u"Adjust prices to this percentage (1 to 1000000)."_s, u"P"_s},
        {u"price-decimals"_s, u"Decimals kept by the price adjustment (1 to 5)."_s, u"D"_s},
        {u"stock"_s, u"Unify the stock to this number."_s, u"N"_s},
        {u"keep-jd-links"_s, u"Keep JD links in descriptions."_s},
        {u"skip-description-pictures"_s, u"Do not download description pictures."_s},
        {u"watermark"_s, u"Watermark description pictures (settings of setsy.txt)."_s},
        {u"replacements"_s, u"Apply the replacement pairs of re.txt to descriptions."_s},
        {u"own-shop"_s, u"The own shop's home address."_s, u"URL"_s},
        {u"postage-id"_s, u"Postage template id."_s, u"ID"_s},
        {u"location"_s, u"Shop location, e.g. 广东/深圳."_s, u"TEXT"_s},
        {u"category-names"_s, u"Shop category names."_s, u"TEXT"_s},
        {u"category-ids"_s, u"Shop category ids, as ,11,12,."_s, u"TEXT"_s},
    };
}

CopyCommandLine ParseCopyCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions(CopyOptions());
    CopyCommandLine line;
    line.problem = ReadArguments(parser, arguments);
    if (!line.problem.isEmpty()) {
        return line;
    }
    app::RunOptions& options = line.options;
    line.urlFile = parser.value(u"urls"_s);
    options.csvPath = parser.value(u"csv"_s);
    const std::optional<app::OutputFormat> format = OutputFormatNamed(parser.value(u"format"_s));
    options.outputFormat = format.value_or(app::OutputFormat::TaobaoAssistant);
    options.adjustPrice = parser.isSet(u"price-percent"_s) || parser.isSet(u"price-decimals"_s);
    if (options.adjustPrice) {
        options.pricePercent = parser.isSet(u"price-percent"_s) ? parser.value(u"price-percent"_s)
                                                                : options.pricePercent;
        options.priceDecimals = parser.isSet(u"price-decimals"_s)
                                    ? parser.value(u"price-decimals"_s)
                                    : options.priceDecimals;
    }
    options.unifyStock = parser.isSet(u"stock"_s);
    options.stockValue = options.unifyStock ? parser.value(u"stock"_s) : options.stockValue;
    options.removeJdLinks = !parser.isSet(u"keep-jd-links"_s);
    options.skipDescriptionPictures = parser.isSet(u"skip-description-pictures"_s);
    options.useWatermark = parser.isSet(u"watermark"_s);
    options.useReplacements = parser.isSet(u"replacements"_s);
    if (parser.isSet(u"own-shop"_s)) {
        options.ownShopAddress = parser.value(u"own-shop"_s);
    }
    options.postageTemplateId = parser.value(u"postage-id"_s);
    options.shopLocation = parser.value(u"location"_s);
    options.shopCategoryNames = parser.value(u"category-names"_s);
    options.shopCategoryIds = parser.value(u"category-ids"_s);

    const QStringList problems{
        line.urlFile.isEmpty() ? u"--urls is required."_s : QString(),
        format ? QString() : u"--format takes taobao or paipai."_s,
        app::CsvPathProblem(options.csvPath),
        parser.isSet(u"price-percent"_s) ? app::PricePercentProblem(options.pricePercent)
                                         : QString(),
        parser.isSet(u"price-decimals"_s) ? app::PriceDecimalsProblem(options.priceDecimals)
                                          : QString(),
        options.unifyStock ? app::StockValueProblem(options.stockValue) : QString(),
    };
    for (const QString& problem : problems) {
        if (!problem.isEmpty()) {
            line.problem = problem;
            break;
        }
    }
    return line;
}

} // namespace

int RunCopy(const QStringList& arguments) {
    const CopyCommandLine line = ParseCopyCommandLine(arguments);
    if (!line.problem.isEmpty()) {
        return RefuseCommandLine(u"copy"_s, line.problem, CopyOptions());
    }

    copyrun::CopyRunSettings settings;
    settings.options = line.options;
    settings.vendor = ReadVendorParameters();
    settings.replacements = copyrun::LoadReplacementList();
    settings.watermark = images::LoadWatermarkSettings();

    ConsoleFrontend frontend(Out(), Err(), true, line.urlFile);
    urls::UrlList list;
    const urls::ImportOutcome imported = urls::ImportUrlFile(list, frontend);
    if (!imported.fileRead) {
        Err() << u"Cannot read the URL file %1\n"_s.arg(line.urlFile);
        return BadCommandLine;
    }

    const copyrun::CopyRunSummary summary = copyrun::CopyRun(list, settings, frontend);
    if (!summary.started) {
        return BadCommandLine;
    }
    Out() << u"upload file: "_s << summary.folders.csvPath << u'\n' << u"picture folder: "_s
          << summary.folders.pictureFolder << u'\n' << u"failure list: "_s
          << summary.folders.failureList << u'\n' << u"copied: "_s << summary.copied
          << u", failed: "_s << summary.failed;
    if (!summary.completed) {
        Out() << u", not handled: "_s << summary.unhandled;
    }
    Out() << u'\n';
    return summary.completed && summary.failed == 0 ? Success : Failure;
}

} // namespace cli
