// The check of a URL file before a command works through it.
#pragma once

#include "cli/Cli.h"

#include <QString>

namespace cli {

/// The line forms of a product in a URL file, as one sentence for messages and help.
QString UrlFileForms();

/// Success when the URL file at path names at least one product. Otherwise says why on standard
/// error and returns unreadable for a file that cannot be read, Failure for one that names no
/// product.
int CheckUrlFile(const QString& path, ExitCode unreadable);

} // namespace cli
