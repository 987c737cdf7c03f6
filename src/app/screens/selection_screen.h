#pragma once
// The level selection as a screen: shown while a level is on the board and
// `selectionOpen` is set.
#include "app/screens/screen_part.h"

namespace velmora {

ScreenPart& selectionScreen();

} // namespace velmora
