/*
 * Binds the shared slide sequence to the live board; the direction also selects the gate-tick
 * count stored before launch.
 */
#include "core/move/slides.h"

#include "core/move/live_board.h"
#include "core/move/move_sequence.h"

namespace velmora {
namespace {

void slide(Direction d) {
    LiveBoard live;
    moves::slide(live, d);
}

} // namespace

void slideLeft() { slide(Direction::Left); }
void slideUp() { slide(Direction::Up); }
void slideRight() { slide(Direction::Right); }
void slideDown() { slide(Direction::Down); }

} // namespace velmora
