// The images log: warnings of failed writes and abandoned work, silent unless switched on.
#include "images/Log.h"

namespace images {
Q_LOGGING_CATEGORY(lcImages, "quillory.images", QtCriticalMsg)
}
