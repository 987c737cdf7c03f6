/*
 * Writes short sound files to a scratch folder, loads them through the game's own loaders, and
 * checks muting and the pickup sound on an Audio filled in by hand. The null device is chosen by a
 * namespace-scope initialiser, which runs before a test can create the first audio object. The
 * tests that use an Audio call startQuietly first, since it loads the sounds, sets the volumes and
 * takes the current pickup count as already heard.
 */
#include "app/sound/audio.h"

#include "core/time/events.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace velmora {
namespace {

// OpenAL opens its device with the first audio object; these tests need one that exists
// on a machine without a sound card.
const int useNullDevice = setenv("ALSOFT_DRIVERS", "null", 1);

namespace fs = std::filesystem;

class AudioFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep folders apart, so tests running at the same time
        // in separate processes do not delete each other's files.
        folder = fs::temp_directory_path() /
                 ("velmora-audio-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Writes a mono sine at 22050 samples per second and returns its path: 0.2 seconds gives 4410
    // samples, and a step of 0.1 radian per sample is a tone of about 351 Hz.
    std::string tone(const std::string& name, float seconds) {
        const unsigned rate = 22050;
        std::vector<sf::Int16> samples(static_cast<size_t>(seconds * rate));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<sf::Int16>(8000 * std::sin(0.1 * static_cast<double>(i)));
        const std::string path = (folder / name).string();
        sf::OutputSoundFile file;
        EXPECT_TRUE(file.openFromFile(path, rate, 1));
        file.write(samples.data(), samples.size());
        return path;
    }
    std::string garbage(const std::string& name) {
        const std::string path = (folder / name).string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(path) << "not a sound at all, just some words in a file";
        return path;
    }

    fs::path folder;
};

TEST_F(AudioFiles, OnlyMissingOrUndecodableFilesAreRefused) {
    const std::string good = tone("good.wav", 0.2f);
    const std::string broken = garbage("broken.wav");
    const std::string missing = (folder / "missing.wav").string();

    sf::SoundBuffer buffer;
    EXPECT_TRUE(loadSoundFile(buffer, good));
    EXPECT_GT(buffer.getSampleCount(), 0u);
    EXPECT_FALSE(loadSoundFile(buffer, broken));
    EXPECT_FALSE(loadSoundFile(buffer, missing));

    sf::Music music;
    EXPECT_TRUE(openMusicFile(music, good));
    EXPECT_FALSE(openMusicFile(music, broken));
    EXPECT_FALSE(openMusicFile(music, missing));
}

// Volumes as a start-up leaves them, without the game's files.
void startQuietly(Audio& audio, const std::string& sound) {
    ASSERT_TRUE(loadSoundFile(audio.pickupBuffer, sound));
    audio.pickupSound.setBuffer(audio.pickupBuffer);
    audio.pickupSound.setVolume(kSoundVolume);
    audio.selectSound.setVolume(kSoundVolume);
    ASSERT_TRUE(openMusicFile(audio.music, sound));
    // pickupCount outlives a single test, so pickups published earlier must count as heard or the
    // first playPendingPickups would play for them.
    audio.pickupsHeard = pickupCount.load();
    audio.deviceOpen = audioDeviceOpen();
    ASSERT_TRUE(audio.deviceOpen);  // the null device
}

TEST_F(AudioFiles, MuteSwitchesEverythingOffAndBackOn) {
    Audio audio;
    startQuietly(audio, tone("tone.wav", 0.2f));
    ASSERT_FLOAT_EQ(audio.music.getVolume(), 100.f);

    toggleMute(audio);
    EXPECT_FLOAT_EQ(audio.music.getVolume(), 0.f);
    EXPECT_FLOAT_EQ(audio.pickupSound.getVolume(), 0.f);
    EXPECT_FLOAT_EQ(audio.selectSound.getVolume(), 0.f);

    toggleMute(audio);
    EXPECT_FLOAT_EQ(audio.music.getVolume(), 100.f);
    EXPECT_FLOAT_EQ(audio.pickupSound.getVolume(), 40.f);
    EXPECT_FLOAT_EQ(audio.selectSound.getVolume(), 40.f);
}

TEST_F(AudioFiles, PickupSoundPlaysOnlyAfterAKeyWasTaken) {
    Audio audio;
    // Two seconds of tone, so the sound is still playing when its status is read.
    startQuietly(audio, tone("pickup.wav", 2.f));

    playPendingPickups(audio);
    EXPECT_EQ(audio.pickupSound.getStatus(), sf::Sound::Stopped);

    // Two pickups before one call: the call starts the sound and catches up with the whole count,
    // leaving neither pending.
    publishPickup();
    publishPickup();
    playPendingPickups(audio);
    EXPECT_EQ(audio.pickupSound.getStatus(), sf::Sound::Playing);
    EXPECT_EQ(audio.pickupsHeard, pickupCount.load());

    // Muted, a pickup still plays, silently.
    audio.pickupSound.stop();
    // With the sound stopped beforehand, a Playing status below can come only from the new pickup.
    toggleMute(audio);
    publishPickup();
    playPendingPickups(audio);
    EXPECT_EQ(audio.pickupSound.getStatus(), sf::Sound::Playing);
    EXPECT_FLOAT_EQ(audio.pickupSound.getVolume(), 0.f);
}

} // namespace
} // namespace velmora
