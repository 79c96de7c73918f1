// Which of the main window's controls wait for start-up and for the commands.
#pragma once

#include "app/Frontend.h"

#include <QList>

class QWidget;

namespace gui {

struct MainWindowControls;

/// What start-up must read before these can work.
QList<QWidget*> StartupControls(const MainWindowControls& ui);

/// One command runs at a time, on a copy of the list and of the options: these start another,
/// change the list or an option a command reads, and wait for its end, whatever the command.
QList<QWidget*> CommandControls(const MainWindowControls& ui);

/// The controls a command keeps out of the user's reach while it is busy.
struct BusyControls {
    QList<QWidget*> whileBusy; ///< enabled again at its end
    QList<QWidget*> afterward; ///< left disabled at its end, until another command enables them
};

BusyControls BusyControlsOf(app::Command command, const MainWindowControls& ui);

} // namespace gui
