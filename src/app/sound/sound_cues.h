#pragma once
// Turns what happened since the last frame into sounds: the rules' events (steps,
// crumbles, boosts, slides, doors, teleports, keys), a level found lost and a level won.
// Main thread, once per frame. Beside the pickup of a key, each is heard only with its
// extra on: the win with the win banner, the others with the action sounds.
#include "app/sound/audio.h"

namespace velmora {

void playPendingSounds(Audio& audio);

// An action sound, when the extra it belongs to is on.
void playActionCue(Audio& audio, ActionSound sound);

} // namespace velmora
