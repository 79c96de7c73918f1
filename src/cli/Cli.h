// The command-line front end: global options, the command table, exit codes, and the reading
// and refusing of command lines that every command shares.
#pragma once

#include "app/RunOptions.h"

#include <QCommandLineParser>
#include <QList>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace cli {

enum ExitCode : int { Success = 0, Failure = 1, BadCommandLine = 2 };

/// Runs one command line (without the program name) and returns the exit code.
int Run(const QStringList& arguments);

/// Standard output and error of the commands.
QTextStream& Out();
QTextStream& Err();

/// Reads the arguments that follow a command's name into parser, which holds the command's
/// options. "" when they read, otherwise the problem: an unknown option, an option without its
/// value, or fewer than leastPlain or more than mostPlain plain arguments.
QString ReadArguments(QCommandLineParser& parser, const QStringList& arguments,
                      qsizetype leastPlain = 0, qsizetype mostPlain = 0);

/// The output format a command line names: "taobao" or "paipai"; nothing for any other name.
std::optional<app::OutputFormat> OutputFormatNamed(const QString& name);

/// Prints problem and the usage of command (its line of the command table, then options when
/// given) on standard error, and returns BadCommandLine.
int RefuseCommandLine(const QString& command, const QString& problem,
                      const QList<QCommandLineOption>& options = {});

} // namespace cli
