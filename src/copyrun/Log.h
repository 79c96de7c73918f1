// The copyrun log: warnings of failed writes and abandoned work, silent unless switched on
// ("quillory.copyrun.warning=true", as quillory-cli --verbose does).
#pragma once

#include <QLoggingCategory>

namespace copyrun {
Q_DECLARE_LOGGING_CATEGORY(lcCopyrun)
}
