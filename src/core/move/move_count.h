#pragma once
// The counted moves made on the level since it was loaded: steps, arrow steps and ice
// steps (a blocked key, a teleport, and the slides and boosts that follow a move count
// nothing). Shown under the level number during play and kept as the level's record.
// The one place that holds the count: a load sets it to 0, each counted move adds one,
// and taking a move back lowers it again.
#include <cstdint>

namespace velmora {

int32_t movesMade();
void setMovesMade(int32_t count);
void addMadeMove();
// Takes back the last counted move; never below 0.
void takeBackMadeMove();

} // namespace velmora
