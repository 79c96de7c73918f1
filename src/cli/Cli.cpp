// The command-line front end: global options, the command table, exit codes, and the reading
// and refusing of command lines that every command shares.
#include "cli/Cli.h"

#include "cli/Commands.h"
#include "vendor/VendorServer.h"
#include "web/Network.h"
#include "web/Numbers.h"
#include "web/Paths.h"
#include "web/WaitNotes.h"

#include <QDir>
#include <QLoggingCategory>
#include <QUrl>
#include <array>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

constexpr std::array commands{
    Command{u"vendor", u"vendor", &RunVendor},
    Command{u"import", u"import FILE", &RunImport},
    Command{u"item", u"item ID [--format taobao|paipai]", &RunItem},
    Command{u"collect", u"collect --mode item|shop|category --address URL --out FILE [--list FILE]",
            &RunCollect},
    Command{u"shop", u"shop --address URL [--choose 1,3]", &RunShop},
    Command{u"copy", u"copy --urls FILE --csv PATH [--format taobao|paipai] [options]", &RunCopy},
};

void PrintUsage(QTextStream& stream) {
    stream << u"Usage: quillory-cli [global options] <command> [options]\n\n"
              u"Global options:\n"
              u"  --home DIR            program folder (settings and support files)\n"
              u"  --proxy URL           send every request through this HTTP proxy\n"
              u"  --waits SHORT,LONG    per-attempt waits in milliseconds (default 5000,60000)\n"
              u"  --vendor-host HOST    primary host of the vendor server\n"
              u"  --vendor-host2 HOST   secondary host of the vendor server\n"
              u"  --verbose             warn of every failed write and abandoned fetch\n"
              u"  --help                this text\n\n"
              u"Commands:\n"_s;
    for (const Command& command : commands) {
        stream << u"  "_s << QString::fromUtf16(command.synopsis) << u'\n';
    }
    stream.flush();
}

int BadUsage(const QString& problem) {
    Err() << problem << u"\n\n"_s;
    PrintUsage(Err());
    return BadCommandLine;
}

} // namespace

QTextStream& Out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& Err() {
    static QTextStream stream(stderr);
    return stream;
}

QString ReadArguments(QCommandLineParser& parser, const QStringList& arguments,
                      qsizetype leastPlain, qsizetype mostPlain) {
    // The parser takes its first argument for the program's name.
    if (!parser.parse(QStringList{QString()} + arguments)) {
        return parser.errorText();
    }
    const QStringList plain = parser.positionalArguments();
    if (plain.size() > mostPlain) {
        return u"Unexpected argument %1."_s.arg(plain.at(mostPlain));
    }
    return plain.size() < leastPlain ? u"Missing argument."_s : QString();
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

int RefuseCommandLine(const QString& command, const QString& problem,
                      const QList<QCommandLineOption>& options) {
    Err() << problem << u"\nUsage: quillory-cli [global options] "_s;
    for (const Command& entry : commands) {
        if (command == QString::fromUtf16(entry.name)) {
            Err() << QString::fromUtf16(entry.synopsis);
        }
    }
    Err() << u'\n';
    for (const QCommandLineOption& option : options) {
        const QString value = option.valueName().isEmpty() ? QString() : u' ' + option.valueName();
        Err() << u"  --"_s << option.names().first() << value << u"  "_s << option.description()
              << u'\n';
    }
    return BadCommandLine;
}

int Run(const QStringList& arguments) {
    vendor::VendorHosts hosts = vendor::CurrentVendorHosts();
    qsizetype at = 0;
    for (; at < arguments.size() && arguments.at(at).startsWith(u"--"_s); ++at) {
        const QString option = arguments.at(at);
        if (option == u"--help"_s) {
            PrintUsage(Out());
            return Success;
        }
        if (option == u"--verbose"_s) {
            QLoggingCategory::setFilterRules(u"quillory.*.warning=true"_s);
            continue;
        }
        if (at + 1 >= arguments.size()) {
            return BadUsage(u"Option %1 needs a value."_s.arg(option));
        }
        const QString value = arguments.at(++at);
        if (option == u"--home"_s) {
            if (!QDir().mkpath(value)) {
                return BadUsage(u"Cannot use %1 as the program folder."_s.arg(value));
            }
            web::SetProgramFolder(QDir(value).absolutePath());
        } else if (option == u"--proxy"_s) {
            const QUrl proxy = QUrl::fromUserInput(value);
            if (!proxy.isValid() || proxy.host().isEmpty()) {
                return BadUsage(u"Not a proxy address: %1"_s.arg(value));
            }
            web::UseProxy(proxy);
        } else if (option == u"--waits"_s) {
            const QStringList limits = value.split(u',');
            const auto shortWait = web::ReadWholeNumber(limits.value(0));
            const auto longWait = web::ReadWholeNumber(limits.value(1));
            if (limits.size() != 2 || !shortWait || !longWait || *shortWait < 1 || *longWait < 1) {
                return BadUsage(u"--waits takes two numbers of milliseconds: SHORT,LONG."_s);
            }
            web::SetWaitLimits(
                {std::chrono::milliseconds(*shortWait), std::chrono::milliseconds(*longWait)});
        } else if (option == u"--vendor-host"_s) {
            hosts.primary = value;
        } else if (option == u"--vendor-host2"_s) {
            hosts.secondary = value;
        } else {
            return BadUsage(u"Unknown option %1."_s.arg(option));
        }
    }
    vendor::SetVendorHosts(hosts);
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
    for (const Command& command : commands) {
        if (name == QString::fromUtf16(command.name)) {
            const int code = command.run(arguments.mid(at + 1));
            Out().flush();
            Err().flush();
            return code;
        }
    }
    return BadUsage(u"Unknown command %1."_s.arg(name));
}

} // namespace cli
