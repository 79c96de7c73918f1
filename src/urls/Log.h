// The urls log: warnings of failed writes and abandoned work, silent unless switched on
// ("quillory.urls.warning=true", as quillory-cli --verbose does).
#pragma once

#include <QLoggingCategory>

namespace urls {
Q_DECLARE_LOGGING_CATEGORY(lcUrls)
}
