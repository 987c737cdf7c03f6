#pragma once
// The records: read at start-up and kept for every finished level from then on, and shown
// over the level selection (the level's name and record under the title, with a star for a
// level finished in par). Main thread only.
#include "app/screen_part.h"

namespace velmora {

// Start-up: reads the records and keeps every finished level in them from now on.
void connectRecords();

ScreenPart& recordsOverlay();

} // namespace velmora
