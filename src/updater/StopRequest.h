// Closing Parvel's window during an upgrade asks the upgrade's thread to stop; its waits look.
#pragma once

#include <QThread>

namespace updater {

/// True once the thread running this code was asked to stop (QThread::requestInterruption).
inline bool StopRequested() {
    return QThread::currentThread()->isInterruptionRequested();
}

} // namespace updater
