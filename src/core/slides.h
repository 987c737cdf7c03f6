#pragma once
// The slide over ice that follows a step onto ice: one worker body per direction, each
// taking its start cell from playerCell.
#include "core/board.h"

#include <cstdint>

namespace velmora {

// Launches the slide of direction d (main thread). Before it scans the board the slide
// waits until `gateTicks` gate ticks have ended: the tick of its own move turns the gates
// first.
void startSlide(Direction d, uint32_t gateTicks);

void slideLeft();
void slideUp();
void slideRight();
void slideDown();

} // namespace velmora
