/*
 * Binds the shared boost sequence to the live board; the wrappers fix the first direction,
 * redirecting arrows choose the later ones.
 */
#include "core/move/boosts.h"

#include "core/move/live_board.h"
#include "core/move/move_sequence.h"

namespace velmora {

void runBoost(Direction d) {
    LiveBoard live;
    moves::boost(live, d);
}

void boostLeft() { runBoost(Direction::Left); }
void boostUp() { runBoost(Direction::Up); }
void boostRight() { runBoost(Direction::Right); }
void boostDown() { runBoost(Direction::Down); }

} // namespace velmora
