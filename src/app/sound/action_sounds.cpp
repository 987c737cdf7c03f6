/*
 * Plays one sound per player action from a table of files and volumes indexed by ActionSound; the
 * loaded flags set at loading decide which slots the later calls touch.
 */
#include "app/sound/action_sounds.h"

#include "app/sound/sound_files.h"

namespace velmora {
namespace {

struct ActionSoundRow {
    const char* file;
    float volume;  // the step and the crumble come with nearly every move: kept low
};

// In the order of ActionSound; the resource maker writes the same files.
constexpr std::array<ActionSoundRow, kActionSoundCount> kRows{{
    {"./Ressources/Step.wav", 22.f},
    {"./Ressources/Crumble.wav", 18.f},
    {"./Ressources/Boost.wav", 35.f},
    {"./Ressources/Slide.wav", 30.f},
    {"./Ressources/Door.wav", 40.f},
    {"./Ressources/Teleport.wav", 35.f},
    {"./Ressources/Undo.wav", 30.f},
    {"./Ressources/Lost.wav", 40.f},
    {"./Ressources/Win.wav", 40.f},
}};

// Enumerators count from 0, so Crumble gives 1 and picks the second row, Crumble.wav at volume 18.
std::size_t slot(ActionSound sound) { return static_cast<std::size_t>(sound); }

} // namespace

const char* actionSoundFile(ActionSound sound) { return kRows[slot(sound)].file; }

void loadActionSounds(ActionSounds& sounds) {
    for (std::size_t i = 0; i < kActionSoundCount; ++i) {
        sounds.loaded[i] = loadSoundFile(sounds.buffers[i], kRows[i].file);
        if (!sounds.loaded[i]) continue;
        // sf::Sound only points at its buffer, so the ActionSounds must stay in place while in
        // use.
        sounds.sounds[i].setBuffer(sounds.buffers[i]);
        sounds.sounds[i].setVolume(kRows[i].volume);
    }
}

void setActionSoundsOn(ActionSounds& sounds, bool on) {
    // Unmuting takes each volume from the table again, so nothing has to be remembered while
    // muted.
    for (std::size_t i = 0; i < kActionSoundCount; ++i)
        if (sounds.loaded[i]) sounds.sounds[i].setVolume(on ? kRows[i].volume : 0.f);
}

void playActionSound(ActionSounds& sounds, ActionSound sound) {
    if (sounds.loaded[slot(sound)]) sounds.sounds[slot(sound)].play();
}

} // namespace velmora
