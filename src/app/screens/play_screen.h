#pragma once
// Play as a screen: shown while a level is on the board and the selection is closed. Its
// actions and their inputs: app/screens/play_bindings.h.
#include "app/screens/acting_part.h"
#include "app/screens/play_bindings.h"

namespace velmora {

ActingPart<PlayAction>& playScreen();

} // namespace velmora
