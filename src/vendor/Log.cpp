// The vendor log: warnings of failed writes and abandoned work, silent unless switched on.
#include "vendor/Log.h"

namespace vendor {
Q_LOGGING_CATEGORY(lcVendor, "quillory.vendor", QtCriticalMsg)
}
