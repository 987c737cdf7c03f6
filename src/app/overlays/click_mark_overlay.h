#pragma once
// A click in play that moved nothing (off the block's row and column, on the block, or at a
// cell the block cannot reach): a cross on the clicked cell for a moment.
#include "app/screens/screen_part.h"

namespace velmora {

ScreenPart& clickMarkOverlay();

} // namespace velmora
