// The release log: why a download's signature or a version record was not taken.
#include "release/Log.h"

namespace release {
Q_LOGGING_CATEGORY(lcRelease, "quillory.release", QtCriticalMsg)
}
