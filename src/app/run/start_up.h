#pragma once
// From the first instruction to the main loop, and the exit status at the end.

namespace velmora {

// Runs the whole game. Returns 0 after the window was closed and the save file written,
// -1 when a sound, the music or the tile sheet cannot be loaded. With a `firstLevel` the
// game opens straight on that level instead of the main menu.
int startUp(int firstLevel = -1);

} // namespace velmora
