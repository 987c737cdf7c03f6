#pragma once
// The music, the two sounds and the sounds of the player's actions. One key mutes and restores them all; the music's volume
// is the mute state (100 on, 0 muted), so there is no flag to keep in step with it.
#include "app/sound/action_sounds.h"
#include "app/sound/sound_files.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

inline constexpr float kMusicVolume = 100.f;
inline constexpr float kSoundVolume = 40.f;

struct Audio {
    sf::SoundBuffer pickupBuffer;
    sf::SoundBuffer selectBuffer;
    sf::Sound pickupSound;
    sf::Sound selectSound;
    sf::Music music;
    uint32_t pickupsHeard = 0;  // pickupCount when the pickup sound last played
    ActionSounds actions;
    // Whether an audio device opened. Without one the game stays silent and touches none
    // of the sound objects after loading: a streamed music would spin on its failing
    // device for the whole run.
    bool deviceOpen = false;
};

// Whether the library found an audio device; valid once an audio object exists.
bool audioDeviceOpen();

// A game file that could not serve, and why ("missing", "not a regular file", ...).
struct FileFailure {
    std::string file;
    std::string reason;
};

// Loads both sounds at their volume and starts the looping music (only where a device
// opened). Names the first of the three files that is missing or does not decode; the
// game cannot start without them. The action sounds it can load come along; the others
// are skipped.
std::optional<FileFailure> startAudio(Audio& audio);

// M: music 100 -> 0 and sounds 40 -> 0 (the action sounds too), or everything back on.
void toggleMute(Audio& audio);

// Plays the pickup sound when the rules took a key since the last call. Main thread only.
void playPendingPickups(Audio& audio);

// Starts the music again if the library stopped it. Main thread, once per frame.
void keepMusicPlaying(Audio& audio);

// The menu's blip after the highlight moved.
void playSelectSound(Audio& audio);

// An action sound, where a device opened.
void playAction(Audio& audio, ActionSound sound);

} // namespace velmora
