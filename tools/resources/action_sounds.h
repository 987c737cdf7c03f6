#pragma once
// The sounds of the player's actions, one per moment. Each is built on a pure tone of its
// own pitch (the table below): no two of them share a pitch, and none of their other
// partials lands on another's, so a recording tells every sound apart by pitch alone.
#include "synth.h"

#include <array>

namespace velmora::audio {

struct ActionSound {
    const char* file;   // in the Ressources folder
    float pitch;        // Hz: the tone the sound is built on
    Signal (*make)();
};

Signal stepTap();
Signal crumbleRumble();
Signal boostWhoosh();
Signal slideGlide();
Signal doorClunk();
Signal teleportShimmer();
Signal undoBlip();
Signal lostSigh();
Signal winFanfare();

// Kept in step with the game's table of action sounds (src/app/sound/action_sounds.cpp), which
// names the same files; the recorded-sound test listens for these pitches.
inline constexpr std::array<ActionSound, 9> actionSounds{{
    {"Step.wav", 300, stepTap},
    {"Crumble.wav", 140, crumbleRumble},
    {"Boost.wav", 587, boostWhoosh},
    {"Slide.wav", 1175, slideGlide},
    {"Door.wav", 233, doorClunk},
    {"Teleport.wav", 1568, teleportShimmer},
    {"Undo.wav", 466, undoBlip},
    {"Lost.wav", 349, lostSigh},
    {"Win.wav", 523, winFanfare},
}};

} // namespace velmora::audio
