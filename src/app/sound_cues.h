#pragma once
// Turns what happened since the last frame into sounds: the rules' events (steps,
// crumbles, boosts, slides, doors, teleports, keys), a level lost (the dead-end notice
// appearing) and a level won. Main thread, once per frame.
#include "app/audio.h"

namespace velmora {

void playPendingSounds(Audio& audio);

} // namespace velmora
