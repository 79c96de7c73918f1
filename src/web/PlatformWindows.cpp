// What differs between Windows and the other systems: the Windows side.
#include "web/Platform.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace web::platform {

namespace {

InterruptAnswer (*interruptHandler)() = nullptr;

// Runs on a thread of its own that the console starts; FALSE hands the event on to the default
// handler, which ends the process.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
        return FALSE;
    }
    return interruptHandler() == InterruptAnswer::Handled ? TRUE : FALSE;
}

UINT consoleCodePageBefore = 0;

void RestoreConsoleCodePage() {
    SetConsoleOutputCP(consoleCodePageBefore);
}

} // namespace

void WriteFromHandler(const char* text, qsizetype size) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, DWORD(size), &written, nullptr);
}

void CatchInterrupts(InterruptAnswer (*onInterrupt)()) {
    interruptHandler = onInterrupt;
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

void PrepareConsole() {
    // The same bytes as on every other system: no carriage return added before each line feed.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The console shows its own code page (936 on a Chinese Windows); the program writes UTF-8,
    // as it does into files and pipes, so the console is switched for the run and back after it.
    if (const UINT before = GetConsoleOutputCP(); before != 0 && before != CP_UTF8) {
        consoleCodePageBefore = before;
        SetConsoleOutputCP(CP_UTF8);
        std::atexit(RestoreConsoleCodePage);
    }
    // Without this Qt writes its log to the debugger whenever standard error is not a console.
    if (qEnvironmentVariableIsEmpty("QT_FORCE_STDERR_LOGGING")) {
        qputenv("QT_FORCE_STDERR_LOGGING", "1");
    }
}

void ShowSystemFontsOffscreen() {
    // The offscreen platform reads fonts from one folder, Qt's own lib/fonts unless told.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        return;
    }
    wchar_t windows[MAX_PATH];
    if (const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
        length > 0 && length < MAX_PATH) {
        const QString fonts = QString::fromWCharArray(windows, length) + u"\\Fonts";
        qputenv("QT_QPA_FONTDIR", QDir::fromNativeSeparators(fonts).toLocal8Bit());
    }
}

} // namespace web::platform
