// The vendor log: warnings of failed writes and abandoned work, silent unless switched on
// ("quillory.vendor.warning=true", as quillory-cli --verbose does).
#pragma once

#include <QLoggingCategory>

namespace vendor {
Q_DECLARE_LOGGING_CATEGORY(lcVendor)
}
