// Waiting for Quillory to end: Windows keeps a running program's file from being replaced.
#include "updater/ProgramExit.h"

#include "updater/StopRequest.h"

#include <QDeadlineTimer>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace updater {

namespace {

bool IsRunning(qint64 process) {
#ifdef Q_OS_WIN
    const HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) {
        return false;
    }
    const bool running = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
    CloseHandle(handle);
    return running;
#else
    // A process of another user still counts.
    return kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
#endif
}

} // namespace

bool WaitForExit(qint64 process, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    while (process > 0 && IsRunning(process)) {
        if (deadline.hasExpired() || StopRequested()) {
            return false;
        }
        // The upgrade's own thread: nothing else waits on it.
        QThread::msleep(50);
    }
    return true;
}

} // namespace updater
