// The web log: warnings of failed writes and abandoned work, silent unless switched on.
#include "web/Log.h"

namespace web {
Q_LOGGING_CATEGORY(lcWeb, "quillory.web", QtCriticalMsg)
}
