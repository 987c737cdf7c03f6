#pragma once
// The note that names each kind of tile the first time a level in play shows it, under the
// level name for a few seconds.
#include "app/screens/screen_part.h"

namespace velmora {

ScreenPart& newTilesOverlay();

} // namespace velmora
