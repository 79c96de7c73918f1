// The web log: warnings of failed writes and abandoned work, silent unless switched on
// ("quillory.web.warning=true", as quillory-cli --verbose does).
#pragma once

#include <QLoggingCategory>

namespace web {
Q_DECLARE_LOGGING_CATEGORY(lcWeb)
}
