// The command-line front end: global options, exit codes, and the reading and refusing of
// command lines that every command shares.
#include "cli/Cli.h"

#include "app/ProgramOptions.h"
#include "cli/Commands.h"
#include "cli/Help.h"
#include "web/WaitNotes.h"

#include <QCommandLineParser>
#include <QLoggingCategory>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// Set by Run while it reads the global options, before any command runs; commands read it through
// Globals().
GlobalOptions globals;

// For problems outside any command: prints the general usage, where RefuseCommandLine prints one
// command's help.
int BadUsage(const QString& problem) {
    Err() << problem << u"\n\n"_s;
    PrintUsage(Err());
    return BadCommandLine;
}

// Reads the arguments after the command's name and runs it, or shows its help, or refuses them.
int RunCommand(const Command& command, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions(command.options());
    const QCommandLineOption help = HelpOption();
    parser.addOption(help);
    // The parser takes its first argument for the program's name.
    if (!parser.parse(QStringList{QString()} + arguments)) {
        return RefuseCommandLine(command, parser.errorText());
    }
    if (parser.isSet(help)) {
        PrintCommandHelp(Out(), command);
        return Success;
    }
    const QStringList plain = parser.positionalArguments();
    // at(mostPlain) is the first surplus argument: with mostPlain 0 and the argument "x", the
    // message is "Unexpected argument x.".
    if (plain.size() > command.mostPlain) {
        return RefuseCommandLine(command,
                                 u"Unexpected argument %1."_s.arg(plain.at(command.mostPlain)));
    }
    if (plain.size() < command.leastPlain) {
        return RefuseCommandLine(command, u"Missing argument."_s);
    }
    // Both streams are flushed after the command, so everything it wrote is out before the exit
    // code is returned.
    const int code = command.run(parser);
    Out().flush();
    Err().flush();
    return code;
}

} // namespace

const GlobalOptions& Globals() {
    return globals;
}

QTextStream& Out() {
    // Function-local statics, created on first use and shared by every command.
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& Err() {
    static QTextStream stream(stderr);
    return stream;
}

std::optional<app::OutputFormat> OutputFormatNamed(const QString& name) {
    if (name == u"taobao"_s) {
        return app::OutputFormat::TaobaoAssistant;
    }
    if (name == u"paipai"_s) {
        return app::OutputFormat::Paipai;
    }
    return std::nullopt;
}

int RefuseCommandLine(const Command& command, const QString& problem) {
    Err() << problem << u"\n\n"_s;
    PrintCommandHelp(Err(), command);
    return BadCommandLine;
}

int Run(const QStringList& arguments) {
    qsizetype at = 0;
    // Global options come before the command name; the loop ends at the first argument that does
    // not start with '-'.
    for (; at < arguments.size() && arguments.at(at).startsWith(u'-'); ++at) {
        const QString option = arguments.at(at);
        if (option == u"--help"_s || option == u"-h"_s) {
            PrintUsage(Out());
            return Success;
        }
        if (option == u"--verbose"_s) {
            globals.verbose = true;
            // --verbose takes no value; it turns on warnings for the quillory logging categories.
            QLoggingCategory::setFilterRules(u"quillory.*.warning=true"_s);
            continue;
        }
        // Every other global option needs a value after it.
        if (at + 1 >= arguments.size()) {
            return BadUsage(u"Option %1 needs a value."_s.arg(option));
        }
        const QString value = arguments.at(++at);
        // nullopt means the option is unknown, an empty string that it was applied, and any other
        // text is the problem to show.
        const std::optional<QString> problem = app::ApplyProgramOption(option, value);
        if (!problem) {
            return BadUsage(u"Unknown option %1."_s.arg(option));
        }
        if (!problem->isEmpty()) {
            return BadUsage(*problem);
        }
    }
    // Installed before the command runs; only notes of a wait that has not ended are printed, and
    // ended notes are ignored.
    web::SetWaitReporter([](const web::WaitNote& note) {
        if (!note.ended) {
            Err() << u"waiting for %1 (attempt %2 of 2, up to %3 s)"_s.arg(
                         note.address.toString(), QString::number(note.attempt),
                         QString::number(std::chrono::duration<double>(note.limit).count()))
                  << Qt::endl;
        }
    });

    if (at >= arguments.size()) {
        return BadUsage(u"No command given."_s);
    }
    const QString name = arguments.at(at);
    for (const Command* command : AllCommands) {
        // Command names must match exactly, case included.
        if (name == QStringView(command->name)) {
            return RunCommand(*command, arguments.mid(at + 1));
        }
    }
    return BadUsage(u"Unknown command %1."_s.arg(name));
}

} // namespace cli
