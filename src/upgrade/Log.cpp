// The upgrade log: why a check or a hand-over gave up, silent unless switched on.
#include "upgrade/Log.h"

namespace upgrade {
Q_LOGGING_CATEGORY(lcUpgrade, "quillory.upgrade", QtCriticalMsg)
}
