#pragma once
// All the state the process keeps, back to how it starts: the one reset for tests of the
// whole application's logic.

namespace velmora {

// resetLevelsState, the screen effects, the menu and the workers' stop request.
void resetProcessState();

} // namespace velmora
