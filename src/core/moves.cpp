#include "core/moves.h"

#include "core/live_board.h"
#include "core/move_sequence.h"

namespace velmora {

void requestMove(Direction d) {
    LiveBoard live;
    moves::requestMove(live, d);
}

} // namespace velmora
