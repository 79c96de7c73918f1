// Waiting for Quillory to end: Windows keeps a running program's file from being replaced.
#pragma once

#include <QtGlobal>
#include <chrono>

namespace updater {

/// True once the process with this id has ended, waiting up to limit; true at once when the id
/// is 0 (nothing to wait for). False when it still runs at the limit or the thread is asked to
/// stop.
bool WaitForExit(qint64 process, std::chrono::milliseconds limit);

} // namespace updater
