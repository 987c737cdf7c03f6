#pragma once
// The one search of the pars of levels from files, shared by the screens that show them
// (the custom-levels list, the end of a pack): it runs only while one of them is in sight.
// Main thread only, but for the search's own worker.
#include "app/custom_levels/level_pars.h"

namespace velmora {

ParSearch& customLevelPars();

// A screen that shows pars says so in each frame's update.
void parsInSight();
// Once a frame, before the updates: whether a screen showed pars in the frame before.
bool takeParsInSight();

} // namespace velmora
