#pragma once
// Every value the levels part keeps for the process (with the rules' game state beneath
// it) back to its start: one call for tests that play a level flow from the beginning.

namespace velmora {

// resetGameState, the settings, the progress, the level flow and the save file's state.
void resetLevelsState();

} // namespace velmora
