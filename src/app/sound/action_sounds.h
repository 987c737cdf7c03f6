#pragma once
// The sounds of the player's actions, beyond the two the game has always had. Each is
// optional: a file that is missing or does not decode is skipped, and its moment stays
// silent. The mute key silences them with the rest.
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora {

enum class ActionSound { Step, Crumble, Boost, Slide, DoorOpened, Teleport, Undo, Lost, Win };
inline constexpr std::size_t kActionSoundCount = 9;

struct ActionSounds {
    std::array<sf::SoundBuffer, kActionSoundCount> buffers;
    std::array<sf::Sound, kActionSoundCount> sounds;
    std::array<bool, kActionSoundCount> loaded{};
};

// The file each sound is read from (in the Ressources folder).
const char* actionSoundFile(ActionSound sound);

// Loads every sound whose file serves, at its volume.
void loadActionSounds(ActionSounds& sounds);
// Sound on (each at its own volume) or muted (all at 0).
void setActionSoundsOn(ActionSounds& sounds, bool on);
// Restarts the sound; nothing when its file was skipped.
void playActionSound(ActionSounds& sounds, ActionSound sound);

} // namespace velmora
