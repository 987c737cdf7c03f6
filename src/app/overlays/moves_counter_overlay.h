#pragma once
// The moves counted in this level, under the level number, over play.
#include "app/screens/screen_part.h"

namespace velmora {

ScreenPart& movesCounterOverlay();

} // namespace velmora
