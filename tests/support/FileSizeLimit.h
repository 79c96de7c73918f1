// Limits the size of the files this process writes, as a disk that fills up would.
#pragma once

#include <QtGlobal>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace testing {

#ifdef Q_OS_UNIX

/// While it lives after set(), a write that would make a file larger than bytes fails (and does
/// not end the process, as the system's signal for it would).
class FileSizeLimit {
public:
    static constexpr bool Available = true;

    explicit FileSizeLimit(qint64 bytes) : m_bytes(bytes) {}
    ~FileSizeLimit() {
        if (m_set) {
            setrlimit(RLIMIT_FSIZE, &m_previous);
        }
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    /// False when the system would not take the limit.
    bool set() {
        std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &m_previous) != 0) {
            return false;
        }
        rlimit limited = m_previous;
        limited.rlim_cur = static_cast<rlim_t>(m_bytes);
        m_set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
        return m_set;
    }

private:
    qint64 m_bytes;
    rlimit m_previous{};
    bool m_set = false;
};
#else
// Windows has no limit of the files a process writes; the tests that need one skip there.
class FileSizeLimit {
public:
    static constexpr bool Available = false;

    explicit FileSizeLimit(qint64) {}
    bool set() { return false; }
};
#endif

} // namespace testing
