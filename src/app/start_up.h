#pragma once
// From the first instruction to the main loop, and the exit status at the end.

namespace velmora {

// Runs the whole game. Returns 0 after the window was closed and the save file written,
// -1 when a sound, the music or the tile sheet cannot be loaded.
int startUp();

} // namespace velmora
