// The help texts of quillory-cli: the program's usage with its commands, and each command's usage
// with its options.
#pragma once

#include <QCommandLineOption>
#include <QTextStream>

namespace cli {

struct Command;

/// -h and --help, which the program and every command take.
QCommandLineOption HelpOption();

/// The program's usage: its global options and its commands, one line each.
void PrintUsage(QTextStream& stream);

/// A command's usage line, what it does, its options and its notes.
void PrintCommandHelp(QTextStream& stream, const Command& command);

} // namespace cli
