#pragma once
// All the state the process keeps, back to how it starts: the one reset for tests of the
// whole application's logic.

namespace velmora {

// resetLevelsState (game state, settings, progress, level flow, save file), the records,
// the moves counter, the screen effects, the menu, every screen and overlay, the aids and
// the workers' stop request.
void resetProcessState();

} // namespace velmora
