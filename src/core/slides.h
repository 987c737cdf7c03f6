#pragma once
// The slide over ice that follows a step onto ice: one worker body per direction, each
// taking its start cell from playerCell.
#include "core/board.h"

namespace velmora {

void slideLeft();
void slideUp();
void slideRight();
void slideDown();

} // namespace velmora
