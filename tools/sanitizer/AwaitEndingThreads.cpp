// Linked into every program of the sanitizer build, which checks for leaks as the program exits;
// that check crashes now and then on a thread that is still ending. Qt ends its network threads as
// the application object goes, just before main returns, and under the sanitizer such a thread
// takes tens of milliseconds to go; so the program waits for them at exit, a second at most.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <thread>

namespace {

std::ptrdiff_t RunningThreads() {
    std::error_code error;
    const std::filesystem::directory_iterator tasks("/proc/self/task", error);
    return error ? 1 : std::distance(tasks, std::filesystem::directory_iterator());
}

void AwaitEndingThreads() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (RunningThreads() > 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Handlers registered here run before the sanitizer's own exit check, which the runtime registered
// before this program's initialisers ran.
const int registered = std::atexit(AwaitEndingThreads);

} // namespace
