// The images log: warnings of failed writes and abandoned work, silent unless switched on
// ("quillory.images.warning=true", as quillory-cli --verbose does).
#pragma once

#include <QLoggingCategory>

namespace images {
Q_DECLARE_LOGGING_CATEGORY(lcImages)
}
