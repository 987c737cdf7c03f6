#pragma once
// The way out that the close button and the menu's Quit share.
#include "app/shell.h"

namespace velmora {

// Stops the endless workers, gives the console back and closes the window; the main loop
// then ends and saves.
void closeGame(Shell& shell);

} // namespace velmora
