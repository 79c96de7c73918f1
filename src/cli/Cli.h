// The command-line front end: global options, exit codes, and the reading and refusing of
// command lines that every command shares.
#pragma once

#include "app/RunOptions.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace cli {

struct Command;

enum ExitCode : int { Success = 0, Failure = 1, BadCommandLine = 2 };

/// Runs one command line (without the program name) and returns the exit code.
int Run(const QStringList& arguments);

/// The global options of the command line being run, for the commands that read them.
struct GlobalOptions {
    bool verbose = false;
};
const GlobalOptions& Globals();

/// Standard output and error of the commands.
QTextStream& Out();
QTextStream& Err();

/// The output format a command line names: "taobao" or "paipai"; nothing for any other name.
std::optional<app::OutputFormat> OutputFormatNamed(const QString& name);

/// Prints problem and the help of command on standard error, and returns BadCommandLine.
int RefuseCommandLine(const Command& command, const QString& problem);

} // namespace cli
