// Linked into every program of the Windows build, whose exit() it takes over (-Wl,--wrap=exit):
// the program ends as exit() ends it, but without unloading its DLLs. MinGW's C++ runtime
// (libstdc++-6.dll), unloading, waits for ever on a lock of libwinpthread-1.dll once a window has
// been shown, even with every other thread long gone: the window closed and the process stayed.
// Nothing is lost: what the program writes is closed before main returns, _cexit runs the atexit
// handlers and static destructors and flushes the C streams, and the system frees the rest.
#include <cstdlib>
#include <process.h>
#include <windows.h>

extern "C" {

[[noreturn]] void __real_exit(int code);

[[noreturn]] void __wrap_exit(int code) {
    _cexit();
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
    __real_exit(code); // not reached: TerminateProcess does not return for the calling process
}
}
