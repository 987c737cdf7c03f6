#pragma once
// The move engine's entry point: one direction key in play becomes one move.
#include "core/board.h"

namespace velmora {

// Moves the block one cell in direction d (a step, an arrow, ice or a teleporter) and
// starts the workers that finish the move. Main thread only, while a level is shown.
// Does nothing at all when no move is left, while moves are disabled, or when the
// neighbour index lies outside the board.
void requestMove(Direction d);

} // namespace velmora
