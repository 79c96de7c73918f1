// quillory-cli copy: imports a URL file and runs the copy run over it with options from the
// command line.
#include "app/OptionChecks.h"
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/ConsoleFrontend.h"
#include "cli/Interrupt.h"
#include "cli/ProxyCheck.h"
#include "cli/UrlFileCheck.h"
#include "cli/VendorParameters.h"
#include "copyrun/CopyRun.h"
#include "images/WatermarkChecks.h"
#include "images/WatermarkSettings.h"
#include "urls/ImportUrlFile.h"
#include "urls/UrlList.h"
#include "web/Numbers.h"
#include "web/Paths.h"

#include <QFileInfo>
#include <optional>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// A value an option takes only within a rule: its help states the rule and its refusal repeats
// it, so that the two always say the same.
struct ValueRule {
    // The option's name without dashes; it names the option in the help and is also the key for
    // reading its value.
    const char16_t* option;
    // Shown both in the option's help and in its refusal message.
    const char16_t* rule;
    // Each rule is a lambda without captures, which converts to this function pointer, so the
    // rules can be constexpr.
    bool (*accepts)(const QString& value);
};

// A name is accepted when CsvPathProblem finds nothing wrong with it.
constexpr ValueRule csvRule{u"csv", u"a file name ending in .csv", [](const QString& value) {
                                return app::CsvPathProblem(value).isEmpty();
                            }};
constexpr ValueRule percentRule{
    u"price-percent", u"a number from 1 to 1000000",
    [](const QString& value) { return app::PricePercentProblem(value).isEmpty(); }};
constexpr ValueRule decimalsRule{
    u"price-decimals", u"a number from 1 to 5",
    [](const QString& value) { return app::PriceDecimalsProblem(value).isEmpty(); }};
// "4" is accepted, while "0" and "4.5" are refused (toInt fails on "4.5"); the upper bound is
// copyrun::MaxConnections.
constexpr ValueRule connectionsRule{
    u"connections", u"a number from 1 to 6", [](const QString& value) {
        bool number = false;
        const int connections = value.toInt(&number);
        return number && connections >= 1 && connections <= copyrun::MaxConnections;
    }};
// A value ReadDecimal cannot read becomes -1 and is refused; "0" is accepted.
constexpr ValueRule stockRule{u"stock", u"a number from 0 up", [](const QString& value) {
                                  return web::ReadDecimal(value).value_or(-1) >= 0;
                              }};

// Builds the help from the purpose and the rule, as in "Decimals kept by the price adjustment: a
// number from 1 to 5.".
QCommandLineOption RuledOption(const ValueRule& rule, const QString& purpose,
                               const QString& valueName) {
    return {QString::fromUtf16(rule.option),
            purpose + u": "_s + QString::fromUtf16(rule.rule) + u'.', valueName};
}

// "" when the command line does not give the option or gives it a value within its rule.
QString RuleProblem(const QCommandLineParser& parser, const ValueRule& rule) {
    const QString option = QString::fromUtf16(rule.option);
    const QString value = parser.value(option);
    // An option that is not given has no problem, although its value is then empty.
    if (!parser.isSet(option) || rule.accepts(value)) {
        return {};
    }
    // For example "--stock takes a number from 0 up, not -2.".
    return u"--%1 takes %2, not %3."_s.arg(option, QString::fromUtf16(rule.rule), value);
}

struct CopyCommandLine {
    QString urlFile;
    app::RunOptions options;
    // Starts from the default of CopyRunSettings, so a command line without --connections runs
    // with the run's own default.
    int connections = copyrun::CopyRunSettings().connections;
    bool resume = false;
    bool overwrite = false;
    QString problem; ///< why the command line was refused
};

QList<QCommandLineOption> CopyOptions() {
    return {
        {u"urls"_s, u"URL file of the products to copy (see below)."_s, u"FILE"_s},
        RuledOption(csvRule, u"Upload file to write"_s, u"PATH"_s),
        {u"format"_s, u"taobao (default) or paipai."_s, u"FORMAT"_s, u"taobao"_s},
        RuledOption(percentRule, u"Adjust prices to P percent"_s, u"P"_s),
        RuledOption(decimalsRule, u"Decimals kept by the price adjustment"_s, u"D"_s),
        RuledOption(stockRule, u"Unify the stock to N"_s, u"N"_s),
        {u"keep-jd-links"_s, u"Keep JD links in descriptions."_s},
        {u"skip-description-pictures"_s, u"Do not download description pictures."_s},
        {u"watermark"_s, u"Watermark description pictures with the settings of setsy.txt in the "
                         u"program folder (without it: the red text Merivo in the middle)."_s},
        {u"replacements"_s, u"Apply the replacement pairs of re.txt in the program folder to "
                            u"descriptions."_s},
        {u"own-shop"_s, u"The own shop's home address."_s, u"URL"_s},
        {u"postage-id"_s, u"Postage template id."_s, u"ID"_s},
        {u"location"_s, u"Shop location, e.g. 广东/深圳 (as shop prints it)."_s, u"TEXT"_s},
        {u"category-names"_s, u"Shop category names (as shop --choose prints them)."_s, u"TEXT"_s},
        {u"category-ids"_s, u"Shop category ids, as ,11,12, (as shop --choose prints them)."_s,
         u"TEXT"_s},
        {u"resume"_s, u"Go on with the run that wrote PATH: skip the products it copied or "
                      u"listed as failed, and append."_s},
        {u"overwrite"_s, u"Replace an existing upload file PATH."_s},
        RuledOption(connectionsRule,
                    u"Pictures downloaded at once, each over its own kept-alive connection "
                    u"(default 4; 1 downloads them one after the other; the files are the same)"_s,
                    u"N"_s),
    };
}

// Reads every option first, even values that break their rules, and then keeps only the first
// problem in line.problem.
CopyCommandLine ReadCopyCommandLine(const QCommandLineParser& parser) {
    CopyCommandLine line;
    app::RunOptions& options = line.options;
    line.urlFile = parser.value(u"urls"_s);
    options.csvPath = parser.value(u"csv"_s);
    // --format has the default value "taobao", so leaving it out gives TaobaoAssistant; an unknown
    // name gives nothing, which is refused below.
    const std::optional<app::OutputFormat> format = OutputFormatNamed(parser.value(u"format"_s));
    options.outputFormat = format.value_or(app::OutputFormat::TaobaoAssistant);
    // Either price option switches on the adjustment; the one that is not given keeps the
    // RunOptions default.
    options.adjustPrice = parser.isSet(u"price-percent"_s) || parser.isSet(u"price-decimals"_s);
    if (options.adjustPrice) {
        options.pricePercent = parser.isSet(u"price-percent"_s) ? parser.value(u"price-percent"_s)
                                                                : options.pricePercent;
        options.priceDecimals = parser.isSet(u"price-decimals"_s)
                                    ? parser.value(u"price-decimals"_s)
                                    : options.priceDecimals;
    }
    options.unifyStock = parser.isSet(u"stock"_s);
    // Without --stock, stockValue keeps its RunOptions default.
    options.stockValue = options.unifyStock ? parser.value(u"stock"_s) : options.stockValue;
    // JD links are removed unless --keep-jd-links is given.
    options.removeJdLinks = !parser.isSet(u"keep-jd-links"_s);
    options.skipDescriptionPictures = parser.isSet(u"skip-description-pictures"_s);
    options.useWatermark = parser.isSet(u"watermark"_s);
    options.useReplacements = parser.isSet(u"replacements"_s);
    // Only a given --own-shop replaces the default address; the shop texts below are taken as
    // given, empty when absent.
    if (parser.isSet(u"own-shop"_s)) {
        options.ownShopAddress = parser.value(u"own-shop"_s);
    }
    options.postageTemplateId = parser.value(u"postage-id"_s);
    options.shopLocation = parser.value(u"location"_s);
    options.shopCategoryNames = parser.value(u"category-names"_s);
    options.shopCategoryIds = parser.value(u"category-ids"_s);

    if (parser.isSet(u"connections"_s)) {
        // A value that is not a number gives 0 here, but connectionsRule refuses it below.
        line.connections = parser.value(u"connections"_s).toInt();
    }
    line.resume = parser.isSet(u"resume"_s);
    line.overwrite = parser.isSet(u"overwrite"_s);
    // The order of this list is the order of precedence: without --urls and with a bad --stock,
    // only "--urls is required." is reported.
    const QStringList problems{
        line.urlFile.isEmpty() ? u"--urls is required."_s : QString(),
        line.resume && line.overwrite ? u"--resume and --overwrite exclude each other."_s
                                      : QString(),
        options.csvPath.isEmpty() ? u"--csv is required."_s : RuleProblem(parser, csvRule),
        format ? QString() : u"--format takes taobao or paipai."_s,
        RuleProblem(parser, percentRule),
        RuleProblem(parser, decimalsRule),
        RuleProblem(parser, stockRule),
        RuleProblem(parser, connectionsRule),
    };
    for (const QString& problem : problems) {
        if (!problem.isEmpty()) {
            line.problem = problem;
            break;
        }
    }
    return line;
}

// Why a run stopped before its end, as the start of the line that says how to go on.
QString StopCause(const copyrun::CopyRunSummary& summary) {
    // Blocked is checked first, so a run that is both blocked and unreachable gets the login
    // message.
    if (summary.blocked) {
        return u"JD asks for a login or a verification code: wait a while, then"_s;
    }
    if (summary.unreachable) {
        return u"%1 item pages in a row got no answer, the network or JD cannot be reached: "
               u"check the network, then"_s.arg(copyrun::UnansweredProductsToStop);
    }
    // Any other stop, such as Ctrl+C, gives "stopped;", which the caller completes with " go on
    // with the same command and --resume".
    return u"stopped;"_s;
}

int RunCopy(const QCommandLineParser& parser) {
    const CopyCommandLine line = ReadCopyCommandLine(parser);
    if (!line.problem.isEmpty()) {
        return RefuseCommandLine(CopyCommand, line.problem);
    }
    // CheckUrlFile is given the code to use for a bad URL file; any result other than Success ends
    // the command with that code.
    if (const int code = CheckUrlFile(line.urlFile, BadCommandLine); code != Success) {
        return code;
    }
    // The existence checks use the upload file path that RunFoldersFor derives from --csv, not the
    // argument as typed.
    const QString uploadFile = copyrun::RunFoldersFor(line.options.csvPath).csvPath;
    const bool exists = QFileInfo::exists(uploadFile);
    // An existing upload file needs --resume or --overwrite; without one the command is refused.
    if (exists && !line.resume && !line.overwrite) {
        Err() << u"The upload file %1 exists: add --resume to go on with its run, or --overwrite "
                 u"to replace it.\n"_s.arg(uploadFile);
        return BadCommandLine;
    }
    // --resume needs an existing upload file; --overwrite without one simply runs.
    if (!exists && line.resume) {
        Err() << u"There is no upload file %1 to go on with.\n"_s.arg(uploadFile);
        return BadCommandLine;
    }
    // The proxy is checked only after all command-line checks, so a refused command line makes no
    // network request.
    if (!ProxyAnswers()) {
        return Failure;
    }

    copyrun::CopyRunSettings settings;
    settings.options = line.options;
    settings.resume = line.resume;
    settings.connections = line.connections;
    settings.vendor = ReadVendorParameters();
    // The replacements and watermark settings are loaded even when --replacements or --watermark
    // is not given.
    settings.replacements = copyrun::LoadReplacementList(web::ProgramFolder());
    settings.watermark = images::LoadWatermarkSettings(web::ProgramFolder());
    // The window's text field refuses an over-long text with its message; so does a run here.
    const QString textProblem = images::WatermarkTextProblem(settings.watermark.text);
    // The message is printed only when the watermark is in use, and the run goes on.
    if (settings.options.useWatermark && !textProblem.isEmpty()) {
        Err() << textProblem << u'\n';
    }
    // The text is replaced by KeptWatermarkText in every case.
    settings.watermark.text = images::KeptWatermarkText(settings.watermark.text);

    ConsoleFrontend frontend(Out(), Err(), true, line.urlFile);
    urls::UrlList list;
    // The titles go out a few at a time unless every request must wait for the one before.
    const urls::ImportOutcome imported =
        urls::ImportUrlFile(list, frontend, settings.connections > 1);
    if (!imported.fileRead) {
        Err() << u"Cannot read the URL file %1\n"_s.arg(line.urlFile);
        return BadCommandLine;
    }

    // Set up after the import, just before CopyRun.
    CatchInterrupts();
    const copyrun::CopyRunSummary summary = copyrun::CopyRun(list, settings, frontend);
    // A run that did not start ends the command with BadCommandLine and prints no summary.
    if (!summary.started) {
        return BadCommandLine;
    }
    // The three paths come first, then the counts: copied and failed always, not handled only for
    // an incomplete run.
    Out() << u"upload file: "_s << summary.folders.csvPath << u'\n' << u"picture folder: "_s
          << summary.folders.pictureFolder << u'\n' << u"failure list: "_s
          << summary.folders.failureList << u'\n' << u"copied: "_s << summary.copied
          << u", failed: "_s << summary.failed;
    if (!summary.completed) {
        Out() << u", not handled: "_s << summary.unhandled;
        // The remaining list and the resume hint are printed only when the run stopped, not for
        // every incomplete run.
        if (summary.stopped) {
            Out() << u"\nremaining: "_s << summary.folders.remainingList;
            Out() << u'\n' << StopCause(summary) << u" go on with the same command and --resume"_s;
        }
    }
    Out() << u'\n';
    // Success needs a completed run with no failures: 10 copied and 1 failed gives Failure.
    return summary.completed && summary.failed == 0 ? Success : Failure;
}

// What the help adds: the URL file's forms and what a run writes where.
QString CopyNotes() {
    // Added to the help of the copy command, after its options.
    return u"FILE holds one product a line. "_s + UrlFileForms() +
           u"\nThe run writes the upload file PATH, the folder of its pictures beside it (PATH "
           u"without .csv), and in that folder the failure list, a URL file of the products that "
           u"were not copied, with 未下载成功的原因.txt saying why; it prints the three paths at "
           u"its end. Ctrl+C stops the run after the current product and lists the products not "
           u"handled in 未处理的商品网址.txt; --resume goes on with it. The run stops so by itself "
           u"when JD asks for a login, or when several item pages in a row get no answer at all "
           u"(the network or JD cannot be reached). An existing upload file "
           u"needs --resume or --overwrite."_s;
}

} // namespace

// The copy command as the command table lists it, with CopyOptions for its options, CopyNotes for
// its help, and RunCopy to run it.
const Command CopyCommand{u"copy",
                          u"copy --urls FILE --csv PATH [--format taobao|paipai] [options]",
                          u"Copies a URL file's products into an upload file with pictures.",
                          &CopyOptions,
                          &CopyNotes,
                          0,
                          0,
                          &RunCopy};

} // namespace cli
