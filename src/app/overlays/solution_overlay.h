#pragma once
// The solution shown (V in play), as an overlay of its own: a line on a dark band at the
// board's top saying which move plays, and that any input stops it. While the solution
// plays the overlay takes every input (but the mute key, which mutes everywhere) and stops
// it; the input goes no further. A note that no win was found stays a few seconds and
// takes nothing.
#include "app/screens/screen_part.h"

namespace velmora {

ScreenPart& solutionOverlay();

} // namespace velmora
