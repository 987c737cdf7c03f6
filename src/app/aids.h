#pragma once
// What the player is told beyond the specified screens: the records file and its lines in
// the level selection, the moves counter, the note on tiles met for the first time and
// F1's legend. Main thread only.
#include "render/frame.h"
#include "render/scene.h"

namespace velmora {

// Start-up: reads the records and keeps every finished level in them from now on.
void connectRecords();

// Once per frame, before drawing: brings the aid texts up to date where what they show
// has changed (never otherwise), and says in `info` which of them to draw.
void updateAids(Scene& scene, FrameInfo& info);

} // namespace velmora
