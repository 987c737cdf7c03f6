#include "app/sound/audio.h"

#include "core/time/events.h"
#include "files/ressource_paths.h"

#include <AL/alc.h>

namespace velmora {
namespace {

std::optional<FileFailure> failureOf(const char* path) {
    std::string problem = soundFileProblem(path);
    if (problem.empty()) return std::nullopt;
    return FileFailure{path, std::move(problem)};
}

} // namespace

// The library opens the device and makes its context current with its first audio
// object, and leaves no context when no device could be opened.
bool audioDeviceOpen() { return alcGetCurrentContext() != nullptr; }

std::optional<FileFailure> startAudio(Audio& audio) {
    if (!loadSoundFile(audio.pickupBuffer, ressource::kPickupSound)) return failureOf(ressource::kPickupSound);
    if (!loadSoundFile(audio.selectBuffer, ressource::kSelectSound)) return failureOf(ressource::kSelectSound);
    audio.pickupSound.setBuffer(audio.pickupBuffer);
    audio.pickupSound.setVolume(kSoundVolume);
    audio.selectSound.setBuffer(audio.selectBuffer);
    audio.selectSound.setVolume(kSoundVolume);

    if (!openMusicFile(audio.music, ressource::kMusic)) return failureOf(ressource::kMusic);
    audio.deviceOpen = audioDeviceOpen();
    if (audio.deviceOpen) audio.music.play();
    audio.music.setLoop(true);
    audio.pickupsHeard = pickupCount.load();
    loadActionSounds(audio.actions);
    return std::nullopt;
}

void toggleMute(Audio& audio) {
    if (!audio.deviceOpen) return;
    const bool on = audio.music.getVolume() == kMusicVolume;
    audio.music.setVolume(on ? 0.f : kMusicVolume);
    audio.pickupSound.setVolume(on ? 0.f : kSoundVolume);
    audio.selectSound.setVolume(on ? 0.f : kSoundVolume);
    setActionSoundsOn(audio.actions, !on);
}

void playPendingPickups(Audio& audio) {
    const uint32_t count = pickupCount.load();
    if (count == audio.pickupsHeard) return;
    // Several keys taken within one frame would restart the same sound at the same
    // instant: one play is what the player hears either way.
    audio.pickupsHeard = count;
    if (audio.deviceOpen) audio.pickupSound.play();
}

void keepMusicPlaying(Audio& audio) {
    // The music plays for the whole run, but SFML 2.5's looping stream now and then stops
    // at its loop point instead of wrapping; nothing else ever stops it.
    if (audio.deviceOpen && audio.music.getStatus() == sf::SoundSource::Stopped)
        audio.music.play();
}

void playSelectSound(Audio& audio) {
    if (audio.deviceOpen) audio.selectSound.play();
}

void playAction(Audio& audio, ActionSound sound) {
    if (audio.deviceOpen) playActionSound(audio.actions, sound);
}

} // namespace velmora
