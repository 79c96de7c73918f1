// The release log: why a download's signature or a version record was not taken, silent unless
// switched on ("quillory.release.warning=true", as quillory-cli --verbose does).
#pragma once

#include <QLoggingCategory>

namespace release {
Q_DECLARE_LOGGING_CATEGORY(lcRelease)
}
