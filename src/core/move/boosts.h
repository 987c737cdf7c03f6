#pragma once
// The run an arrow throws the block on, chained from arrow to arrow. One worker body per
// direction; the block must stand on the boost's arrow.
#include "core/board.h"

namespace velmora {

void boostLeft();
void boostUp();
void boostRight();
void boostDown();

// The boost of direction d and every boost it chains to, in the calling thread.
void runBoost(Direction d);

} // namespace velmora
