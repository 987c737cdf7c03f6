#pragma once
// What the aids show over play: the dead-end notice above the help line and the hint's
// arrow beside the block. Hidden while the legend covers the board.
#include "app/screens/screen_part.h"

namespace velmora {

ScreenPart& aidMarksOverlay();

} // namespace velmora
