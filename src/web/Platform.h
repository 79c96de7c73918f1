// What differs between Windows and the other systems, behind one set of calls: PlatformWindows.cpp
// holds the Windows side, PlatformPosix.cpp the rest.
#pragma once

#include <QtGlobal>

namespace web::platform {

/// Writes to standard error with the one call a signal or console handler may make.
void WriteFromHandler(const char* text, qsizetype size);

enum class InterruptAnswer { Handled, EndNow };

/// From here on every Ctrl+C of the console calls onInterrupt, which may only touch lock-free
/// atomics and WriteFromHandler; EndNow ends the program as an unhandled Ctrl+C would.
void CatchInterrupts(InterruptAnswer (*onInterrupt)());

/// Makes a console program's UTF-8 output readable on its console and sends Qt's log to standard
/// error even where the system would hand it to a debugger.
void PrepareConsole();

/// Lets the offscreen platform, which a console program draws with, find the system's fonts.
void ShowSystemFontsOffscreen();

} // namespace web::platform
