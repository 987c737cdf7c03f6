#pragma once
// The main menu as a screen: shown while no level is (`currentLevel` -1).
#include "app/screens/screen_part.h"

namespace velmora {

ScreenPart& menuScreen();

} // namespace velmora
