// Where the file dialogs open: beside the program's own files, not in whatever folder the
// program happened to be started from.
#pragma once

#include <QString>

namespace gui {

/// The path a file dialog starts with for suggestedName: the name itself when it is a full path
/// into an existing folder, else its file name (if any) in the program folder.
QString DialogStartPath(const QString& suggestedName);

} // namespace gui
