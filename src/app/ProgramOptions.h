// The options both programs take before anything else: where the program keeps its files, the
// proxy, the waits and the vendor's hosts.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <optional>

namespace app {

/// "--home", "--proxy", "--waits", "--vendor-host" and "--vendor-host2", each with its value.
QList<QCommandLineOption> ProgramOptionList();

/// Puts option (written as "--home") with value into effect. Nothing when option is none of the
/// program options; else "" when it took effect, or why the value was refused.
std::optional<QString> ApplyProgramOption(const QString& option, const QString& value);

/// Puts every program option that parser (which was given ProgramOptionList()) holds into
/// effect; "" when all took effect, else why the first was refused.
QString ApplyProgramOptions(const QCommandLineParser& parser);

} // namespace app
