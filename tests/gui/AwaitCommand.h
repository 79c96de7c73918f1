// Waiting for the main window's command, which runs on a thread of its own.
#pragma once

#include "gui/MainWindow.h"

#include <QSignalSpy>

/// Handles the window's events until the command it runs has ended and its outcome shows; true at
/// once when none runs, false when the command did not end within a minute.
inline bool AwaitCommand(gui::MainWindow& window) {
    if (!window.isBusy()) {
        return true;
    }
    QSignalSpy ended(&window, &gui::MainWindow::commandEnded);
    return ended.wait(60000);
}
