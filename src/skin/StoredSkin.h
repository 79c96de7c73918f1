// The vendor's skin, downloaded into the program folder when it is missing there.
#pragma once

#include <QString>

namespace skin {

/// Stores the vendor's skin as "skin.jss" in the program folder when it is missing there, and
/// only when the answer reads as a skin (anything else is not kept, so the next start fetches it
/// again). Returns the file's path, whether or not it is there now.
QString StoreMissingSkin();

} // namespace skin
