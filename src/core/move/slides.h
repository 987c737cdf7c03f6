#pragma once
// The slide over ice that follows a landing on ice: one worker body per direction, each
// taking its start cell from playerCell. The move (core/move/live_board.h) launches it with the
// gate ticks to wait for: the tick of its own move turns the gates first.

namespace velmora {

void slideLeft();
void slideUp();
void slideRight();
void slideDown();

} // namespace velmora
