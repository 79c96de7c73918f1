#pragma once
// The vendor's version file and program downloads, served as the options ask.

#include "HttpTypes.h"
#include "SandboxOptions.h"

#include <QHash>

namespace sandbox {

// By path below the vendor's host: s_ver.txt, parvel.jpg, torvane.jpg and their signatures.
QHash<QString, HttpResponse> ProgramDownloadFiles(const SandboxOptions& options);

} // namespace sandbox
