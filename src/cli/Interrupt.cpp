// Ctrl+C during a long command: the command stops after the product in hand, keeping its files
// whole; a second Ctrl+C ends the program at once.
#include "cli/Interrupt.h"

#include "web/Platform.h"

#include <atomic>

namespace cli {

namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

web::platform::InterruptAnswer OnInterrupt() {
    if (interrupted.exchange(true)) {
        return web::platform::InterruptAnswer::EndNow;
    }
    // The run itself may still wait for an answer.
    constexpr char notice[] = "\nstopping after the current product (Ctrl+C again to quit now)\n";
    web::platform::WriteFromHandler(notice, sizeof notice - 1);
    return web::platform::InterruptAnswer::Handled;
}

} // namespace

void CatchInterrupts() {
    web::platform::CatchInterrupts(OnInterrupt);
}

bool Interrupted() {
    return interrupted.load();
}

} // namespace cli
