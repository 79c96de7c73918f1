// Linked into every program of the sanitizer build, which checks for leaks as the program exits.
// Every thread the program or Qt starts has ended for Qt (QThread::wait) before main returns, but
// Qt detaches its threads, so each may still be in its last steps in the system, the longer on a
// loaded machine, and the leak check would scan what such a thread is tearing down. The program
// waits for them at exit; a thread that has not gone within a minute was never ended, and is named.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

const std::filesystem::path tasks("/proc/self/task");

std::ptrdiff_t RunningThreads() {
    std::error_code error;
    const std::filesystem::directory_iterator found(tasks, error);
    return error ? 1 : std::distance(found, std::filesystem::directory_iterator());
}

void ReportRunningThreads() {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        if (task.path().filename() == std::to_string(getpid())) {
            continue;
        }
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        std::fprintf(stderr, "thread %s (%s) still runs as the program exits\n",
                     task.path().filename().c_str(), name.c_str());
    }
}

void AwaitEndingThreads() {
    const auto reportAt = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (RunningThreads() > 1) {
        if (std::chrono::steady_clock::now() >= reportAt) {
            ReportRunningThreads();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Handlers registered here run before the sanitizer's own exit check, which the runtime registered
// before this program's initialisers ran.
const int registered = std::atexit(AwaitEndingThreads);

} // namespace
