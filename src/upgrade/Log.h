// The upgrade log: why a check or a hand-over gave up, silent unless switched on
// ("quillory.upgrade.warning=true", as quillory-cli --verbose does).
#pragma once

#include <QLoggingCategory>

namespace upgrade {
Q_DECLARE_LOGGING_CATEGORY(lcUpgrade)
}
