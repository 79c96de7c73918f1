// The copyrun log: warnings of failed writes and abandoned work, silent unless switched on.
#include "copyrun/Log.h"

namespace copyrun {
Q_LOGGING_CATEGORY(lcCopyrun, "quillory.copyrun", QtCriticalMsg)
}
