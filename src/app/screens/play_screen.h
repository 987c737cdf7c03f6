#pragma once
// Play as a screen: shown while a level is on the board and the selection is closed.
#include "app/screens/screen_part.h"

namespace velmora {

ScreenPart& playScreen();

} // namespace velmora
