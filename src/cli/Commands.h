// The commands of quillory-cli: what the usage and help say of each, and how each runs.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

namespace cli {

struct Command {
    const char16_t* name;
    const char16_t* synopsis;               ///< its usage line after the global options
    const char16_t* description;            ///< what it does, one sentence
    QList<QCommandLineOption> (*options)(); ///< its options; -h and --help come on top
    QString (*notes)();                     ///< what its help adds after the options, or null
    qsizetype leastPlain;                   ///< the plain arguments it takes, at least
    qsizetype mostPlain;                    ///< and at most
    /// Runs it on its command line, whose options and number of plain arguments were read.
    int (*run)(const QCommandLineParser& parser);
};

inline QList<QCommandLineOption> NoOptions() {
    return {};
}

extern const Command VendorCommand;
extern const Command ImportCommand;
extern const Command ItemCommand;
extern const Command CollectCommand;
extern const Command ShopCommand;
extern const Command CopyCommand;
extern const Command UpgradeCommand;

/// Every command, in the order the usage lists them.
inline constexpr const Command* AllCommands[] = {&VendorCommand,  &ImportCommand, &ItemCommand,
                                                 &CollectCommand, &ShopCommand,   &CopyCommand,
                                                 &UpgradeCommand};

} // namespace cli
