// Ctrl+C during a long command: the command stops after the product in hand, keeping its files
// whole; a second Ctrl+C ends the program at once.
#pragma once

namespace cli {

/// From here on the first interrupt asks the running command to stop and the second ends the
/// program.
void CatchInterrupts();

/// True once an interrupt came.
bool Interrupted();

} // namespace cli
