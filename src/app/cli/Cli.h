// The command-line front end: global options, the command table, exit codes.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace app::cli {

enum ExitCode : int { Success = 0, Failure = 1, BadCommandLine = 2 };

/// Runs one command line (without the program name) and returns the exit code.
int Run(const QStringList& arguments);

/// Standard output and error of the commands.
QTextStream& Out();
QTextStream& Err();

} // namespace app::cli
