#pragma once
// The spine of the game: events, the completion step, the tile map, one frame, 30 times a
// second, until the window closes.
#include "app/run/shell.h"

namespace velmora {

// Starts the last endless worker and runs until the window closes. Returns the process's
// exit status: 0 once the save file is written, -1 when the tile sheet can no longer be
// read (nothing is saved then).
int runMainLoop(Shell& shell);

} // namespace velmora
