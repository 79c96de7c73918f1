// Forcing a file's bytes onto the disk, so that a power cut after a rename cannot leave the name
// on an empty or partial file.
#pragma once

class QFile;

namespace release {

/// Writes out what Qt and the system hold of the open file; false when the disk did not take it.
[[nodiscard]] bool FlushToDisk(QFile& file);

} // namespace release
