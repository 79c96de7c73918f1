// What differs between Windows and the other systems: the POSIX side.
#include "web/Platform.h"

#include <csignal>
#include <unistd.h>

namespace web::platform {

namespace {

InterruptAnswer (*interruptHandler)() = nullptr;

extern "C" void OnSignal(int) {
    if (interruptHandler() == InterruptAnswer::EndNow) {
        std::signal(SIGINT, SIG_DFL);
        std::raise(SIGINT);
    }
}

} // namespace

void WriteFromHandler(const char* text, qsizetype size) {
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, text, size_t(size));
}

void CatchInterrupts(InterruptAnswer (*onInterrupt)()) {
    interruptHandler = onInterrupt;
    std::signal(SIGINT, OnSignal);
}

void PrepareConsole() {
    // A terminal takes UTF-8 and Qt logs to standard error already.
}

void ShowSystemFontsOffscreen() {
    // The offscreen platform asks fontconfig, which knows the system's fonts.
}

} // namespace web::platform
