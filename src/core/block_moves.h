#pragma once
// Moving the block: the rules' cell and the drawn position go together.
#include "core/game_state.h"

namespace velmora {

inline void moveBlockTo(int cell) {
    playerCell.store(cell);
    placePlayerBlockOn(cell);
}

} // namespace velmora
