// Ctrl+C during a long command: the command stops after the product in hand, keeping its files
// whole; a second Ctrl+C ends the program at once.
#include "cli/Interrupt.h"

#include <QtGlobal>
#include <atomic>
#include <csignal>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace cli {

namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void OnInterrupt(int) {
    if (interrupted.exchange(true)) {
        std::signal(SIGINT, SIG_DFL);
        std::raise(SIGINT);
        return;
    }
#ifdef Q_OS_UNIX
    // Only what a signal handler may call: the run itself may still wait for an answer.
    constexpr char notice[] = "\nstopping after the current product (Ctrl+C again to quit now)\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, notice, sizeof notice - 1);
#endif
}

} // namespace

void CatchInterrupts() {
    std::signal(SIGINT, OnInterrupt);
}

bool Interrupted() {
    return interrupted.load();
}

} // namespace cli
