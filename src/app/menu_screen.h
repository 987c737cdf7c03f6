#pragma once
// The main menu as a screen: shown while no level is (`currentLevel` -1).
#include "app/screen_part.h"

namespace velmora {

ScreenPart& menuScreen();

} // namespace velmora
