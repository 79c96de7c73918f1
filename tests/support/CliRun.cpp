// Runs quillory-cli for a test and keeps what it printed.
#include "support/CliRun.h"

#include "TestPaths.h"

#include <QProcess>

namespace testing {

CliRun RunCli(const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromUtf8(QUILLORY_CLI_PROGRAM), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace testing
