// The help texts of quillory-cli: the program's usage with its commands, and each command's usage
// with its options.
#include "cli/Help.h"

#include "app/ProgramOptions.h"
#include "cli/Commands.h"

#include <QStringList>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

const QString usageStart = u"Usage: quillory-cli [global options] "_s;

// The width help is wrapped to, that of a standard terminal.
constexpr qsizetype LineWidth = 80;

QList<QCommandLineOption> GlobalOptionList() {
    return app::ProgramOptionList() +
           QList<QCommandLineOption>{
               {u"verbose"_s,
                u"Warn of every failed write and abandoned fetch; vendor also lists the "
                u"parameter slots."_s},
               HelpOption(),
           };
}

// "-h, --help" or "--csv PATH".
QString OptionNames(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names()) {
        names.append((name.size() == 1 ? u"-"_s : u"--"_s) + name);
    }
    const QString value = option.valueName();
    return names.join(u", "_s) + (value.isEmpty() ? QString() : u' ' + value);
}

// text broken at blanks into lines of at most width characters; a longer word stands alone.
QStringList Wrapped(const QString& text, qsizetype width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines.append(line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : u" "_s) + word;
    }
    lines.append(line);
    return lines;
}

// Rows of a name column as wide as its widest name and a text column wrapped to the line width.
void PrintTable(QTextStream& stream, const QList<std::pair<QString, QString>>& rows) {
    qsizetype width = 0;
    for (const auto& [name, text] : rows) {
        width = std::max(width, name.size());
    }
    const QString indent(2 + width + 2, u' ');
    for (const auto& [name, text] : rows) {
        const QStringList lines = Wrapped(text, LineWidth - indent.size());
        stream << u"  "_s << name.leftJustified(width) << u"  "_s << lines.join(u'\n' + indent)
               << u'\n';
    }
}

void PrintOptions(QTextStream& stream, const QList<QCommandLineOption>& options) {
    QList<std::pair<QString, QString>> rows;
    for (const QCommandLineOption& option : options) {
        rows.append({OptionNames(option), option.description()});
    }
    PrintTable(stream, rows);
}

} // namespace

QCommandLineOption HelpOption() {
    return {{u"h"_s, u"help"_s}, u"Show this help."_s};
}

void PrintUsage(QTextStream& stream) {
    stream << usageStart << u"<command> [options]\n\n"_s
           << u"Copies JD product listings into upload files for the Taobao Assistant and the "
              u"Paipai Assistant.\n\nGlobal options:\n"_s;
    PrintOptions(stream, GlobalOptionList());
    stream << u"\nCommands:\n"_s;
    QList<std::pair<QString, QString>> rows;
    for (const Command* command : AllCommands) {
        rows.append({QString::fromUtf16(command->name), QString::fromUtf16(command->description)});
    }
    PrintTable(stream, rows);
    stream << u"\n\"quillory-cli <command> --help\" shows the usage and options of a command.\n"_s;
    stream.flush();
}

void PrintCommandHelp(QTextStream& stream, const Command& command) {
    stream << usageStart << QString::fromUtf16(command.synopsis) << u"\n\n"_s
           << QString::fromUtf16(command.description) << u"\n\nOptions:\n"_s;
    PrintOptions(stream, command.options() << HelpOption());
    if (command.notes != nullptr) {
        for (const QString& paragraph : command.notes().split(u'\n')) {
            stream << u'\n' << Wrapped(paragraph, LineWidth).join(u'\n') << u'\n';
        }
    }
    stream.flush();
}

} // namespace cli
