#pragma once
// The game's two sound effects and its music, as signals at audio::sampleRate.
#include "synth.h"

namespace velmora::audio {

// A key taken, doors opening: a bright rising arpeggio, a quarter of a second.
Signal pickupChime();
// The menu cursor moving: a short clean blip.
Signal selectBlip();
// The calm loop heard all game long; it starts and ends in silence with every note
// finished inside it, so looping it never clicks.
Signal musicLoop();

} // namespace velmora::audio
