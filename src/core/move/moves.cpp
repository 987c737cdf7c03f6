/*
 * Runs one key's move on the live board, leaving slides and boosts to workers.
 */
#include "core/move/moves.h"

#include "core/move/live_board.h"
#include "core/move/move_sequence.h"

namespace velmora {

void requestMove(Direction d) {
    LiveBoard live;
    moves::requestMove(live, d);
}

} // namespace velmora
