// How to play remembers its player in a small file: shown once, on the first frame in a
// level, and the file that says so is written whole by a rename, never through a link,
// and never over a file that is there but could not be read.
#include "app/overlays/how_to_play.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class HowToPlayFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) / ("how-to-play-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::all);  // "nobody" writes here too
        path = folder / "howtoplay.sav";
        resetHowToPlay();
    }
    void TearDown() override {
        resetHowToPlay();
        fs::remove_all(folder);
    }

    // Start-up, then two frames in play: whether the overlay showed.
    bool shownAfterStart() {
        readHowToPlaySeen(path);
        updateHowToPlay(false, path);
        if (howToPlayShown()) return true;
        updateHowToPlay(true, path);
        return howToPlayShown();
    }

    fs::path folder;
    fs::path path;
};

TEST_F(HowToPlayFile, ShownOnceForANewPlayerAndRememberedOnDisk) {
    EXPECT_TRUE(shownAfterStart());
    EXPECT_EQ(contentsOf(path), "velmora-how-to-play 1\n");
    hideHowToPlay();
    updateHowToPlay(true, path);
    EXPECT_FALSE(howToPlayShown());  // the next level of the same run

    resetHowToPlay();
    EXPECT_FALSE(shownAfterStart());  // the next run
}

// A link to nowhere: the write must neither create its target nor write through it.
TEST_F(HowToPlayFile, ALinkInItsPlaceIsReplacedNotWrittenThrough) {
    const fs::path target = folder / "elsewhere.txt";
    fs::create_symlink(target, path);
    EXPECT_TRUE(shownAfterStart());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(contentsOf(path), "velmora-how-to-play 1\n");
}

TEST_F(HowToPlayFile, AnUnreadableFileIsLeftAsItIs) {
    std::ofstream(path) << "someone's";
    fs::permissions(path, fs::perms::none);
    const bool root = ::geteuid() == 0;  // permissions do not bind root: act as "nobody"
    if (root) { ASSERT_EQ(::seteuid(65534), 0); }
    const bool shown = shownAfterStart();
    if (root) { ASSERT_EQ(::seteuid(0), 0); }
    EXPECT_TRUE(shown);
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(contentsOf(path), "someone's");
}

} // namespace
} // namespace velmora
