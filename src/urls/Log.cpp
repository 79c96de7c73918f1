// The urls log: warnings of failed writes and abandoned work, silent unless switched on.
#include "urls/Log.h"

namespace urls {
Q_LOGGING_CATEGORY(lcUrls, "quillory.urls", QtCriticalMsg)
}
