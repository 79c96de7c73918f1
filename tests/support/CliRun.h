// Runs quillory-cli for a test and keeps what it printed.
#pragma once

#include <QString>
#include <QStringList>

namespace testing {

struct CliRun {
    int exitCode = -1; ///< -1 when the program crashed or ran for more than a minute
    QString out;
    QString err;
};

/// Runs quillory-cli with arguments (global options first, then the command) and waits for it.
CliRun RunCli(const QStringList& arguments);

} // namespace testing
