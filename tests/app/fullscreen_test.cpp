// Fullscreen's pure parts: where the scene goes on a screen (the letterbox), the keys that
// switch, and the small file that remembers the mode.
#include "app/window/fullscreen.h"
#include "app/window/fullscreen_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The scene is 30 cells wide and 20 high, which is where the 30 in the checks below comes from.
const sf::Vector2u kScene{960, 640};

// The viewport in pixels of the screen, as the library lays it out.
struct Pixels {
    float left, top, width, height;
};
// A viewport is given in fractions of the window, from 0 to 1, so multiplying by the screen's size
// gives pixels.
Pixels inPixels(sf::FloatRect viewport, sf::Vector2u screen) {
    return {viewport.left * static_cast<float>(screen.x), viewport.top * static_cast<float>(screen.y),
            viewport.width * static_cast<float>(screen.x), viewport.height * static_cast<float>(screen.y)};
}

TEST(Letterbox, ScalesTheSceneToFitCentredKeepingItsShape) {
    struct Case {
        sf::Vector2u screen;
        Pixels shown;
    };
    // The cell size is the smaller of width / 30 and height / 20, both rounded down. For 1366 x
    // 768 that is min(45, 38) = 38, so the scene takes 1140 x 760; the spare 226 and 8 pixels are
    // split into 113 at the left and 4 at the top.
    const Case cases[] = {
        // Narrower than 3:2: bars above and below (and a few columns at the sides, so
        // that each cell is a whole number of pixels: 42 at 1280 x 1024).
        {{1280, 1024}, {10.f, 92.f, 1260.f, 840.f}},
        {{1024, 768}, {2.f, 44.f, 1020.f, 680.f}},
        // Wider: bars left and right.
        {{1920, 1080}, {150.f, 0.f, 1620.f, 1080.f}},
        {{2560, 1440}, {200.f, 0.f, 2160.f, 1440.f}},
        {{1366, 768}, {113.f, 4.f, 1140.f, 760.f}},
        // The scene's own shape at a whole scale: no bars at all.
        {{960, 640}, {0.f, 0.f, 960.f, 640.f}},
        {{1440, 960}, {0.f, 0.f, 1440.f, 960.f}},
        // Smaller than the scene: scaled down the same way.
        {{800, 600}, {10.f, 40.f, 780.f, 520.f}},
    };
    for (const Case& c : cases) {
        const Pixels got = inPixels(letterboxViewport(c.screen, kScene), c.screen);
        // The pixels come from fractions multiplied back in floating point, so a small tolerance
        // is needed.
        EXPECT_NEAR(got.left, c.shown.left, 0.01) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(got.top, c.shown.top, 0.01) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(got.width, c.shown.width, 0.01) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(got.height, c.shown.height, 0.01) << c.screen.x << "x" << c.screen.y;
        // Its shape kept exactly, a whole number of pixels a cell, and the bars on both
        // sides equal to the pixel.
        EXPECT_FLOAT_EQ(got.width / got.height, 1.5f);
        EXPECT_FLOAT_EQ(std::fmod(got.width, 30.f), 0.f);
        // Twice the left bar plus the width gives the screen's width when both bars are equal. One
        // pixel of difference is allowed because an odd spare width cannot be split evenly.
        EXPECT_LE(std::abs(2 * got.left + got.width - static_cast<float>(c.screen.x)), 1.f);
        EXPECT_LE(std::abs(2 * got.top + got.height - static_cast<float>(c.screen.y)), 1.f);
    }
}

// At 29 pixels wide, 30 columns would get 29 / 30 = 0 whole pixels each, however tall the screen
// is. Sizes of zero end the same way, and the answer is the full view rather than an empty one.
TEST(Letterbox, AScreenTooSmallForAPixelACellGetsTheWholeView) {
    const sf::FloatRect whole{0.f, 0.f, 1.f, 1.f};
    EXPECT_EQ(letterboxViewport({0, 0}, kScene), whole);
    EXPECT_EQ(letterboxViewport({1280, 0}, kScene), whole);
    EXPECT_EQ(letterboxViewport({29, 400}, kScene), whole);
}

TEST(FullscreenKeys, F11AndAltReturnSwitchPlainReturnDoesNot) {
    // Value-initialised, so no modifier is held until Alt is set below. Alt then stays set for
    // F10, which shows that Alt alone does not switch.
    sf::Event::KeyEvent key{};
    key.code = sf::Keyboard::F11;
    EXPECT_TRUE(switchesFullscreen(key));
    key.code = sf::Keyboard::Return;
    EXPECT_FALSE(switchesFullscreen(key));
    key.alt = true;
    EXPECT_TRUE(switchesFullscreen(key));
    key.code = sf::Keyboard::F10;
    EXPECT_FALSE(switchesFullscreen(key));
}

TEST(FullscreenFile, WritesTwoLinesAndReadsThemBack) {
    EXPECT_EQ(formatFullscreenFile(true), "velmora-fullscreen 1\non\n");
    EXPECT_EQ(formatFullscreenFile(false), "velmora-fullscreen 1\noff\n");
    // The parser returns an optional, and an empty one equals neither true nor false, so these
    // checks also prove that the text was recognised.
    EXPECT_EQ(parseFullscreenFile(formatFullscreenFile(true)), true);
    EXPECT_EQ(parseFullscreenFile(formatFullscreenFile(false)), false);
}

TEST(FullscreenFile, ReadsPastAByteOrderMarkAndWindowsLineEnds) {
    EXPECT_EQ(parseFullscreenFile("\xEF\xBB\xBFvelmora-fullscreen 1\r\non\r\n"), true);
    EXPECT_EQ(parseFullscreenFile("velmora-fullscreen 1\r\noff"), false);
    EXPECT_EQ(parseFullscreenFile("velmora-fullscreen 1\non"), true);  // no last line break
}

// The match is strict: another version number, a missing second line, an unknown word or even a
// leading space is refused. The empty result is kept apart from false, which is what a valid "off"
// gives.
TEST(FullscreenFile, AnythingElseIsNotOfItsForm) {
    for (const char* text : {"", "on\n", "velmora-fullscreen 2\non\n", "velmora-fullscreen 1\n",
                             "velmora-fullscreen 1\nyes\n", "velmora-fullscreen 1\n on\n",
                             "NAF5012"}) {
        EXPECT_EQ(parseFullscreenFile(text), std::nullopt) << text;
    }
}

// Runs the file functions against a real folder. Its name holds the process id and the test's
// name, so tests running side by side in separate processes don't touch each other's files.
class FullscreenFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset before and after each test, so that nothing the file functions remember passes
        // from one test to the next.
        resetFullscreenFile();
        folder_ = fs::temp_directory_path() /
                  ("velmora_fullscreen_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name; a folder that doesn't
        // exist is not an error.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "fullscreen.sav";
    }
    void TearDown() override {
        resetFullscreenFile();
        // Removing files needs write and search rights on the folder holding them, so the owner's
        // rights are restored before the cleanup.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }
    // The stream is a temporary, closed at the end of the statement, so the whole text is in the
    // file before the next call reads it. Binary mode keeps the line ends as given.
    void put(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
    std::string contents() const {
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path folder_;
    fs::path file_;
};

// Reading gives a plain bool, so a missing file and a stored "off" look the same to the caller:
// both mean the window.
TEST_F(FullscreenFileOnDisk, MissingMeansTheWindowAndEachSwitchIsWrittenWhole) {
    EXPECT_FALSE(readFullscreenFile(file_));
    EXPECT_TRUE(writeFullscreenFile(true, file_));
    EXPECT_EQ(contents(), "velmora-fullscreen 1\non\n");
    EXPECT_TRUE(readFullscreenFile(file_));
    EXPECT_TRUE(writeFullscreenFile(false, file_));
    EXPECT_EQ(contents(), "velmora-fullscreen 1\noff\n");
    EXPECT_FALSE(readFullscreenFile(file_));
    // Nothing left beside it: the temporary file was renamed over it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// The first line carries another version, so the write must report failure and leave all three
// lines as they were.
TEST_F(FullscreenFileOnDisk, AFileNotOfItsFormMeansTheWindowAndIsNeverReplaced) {
    put("velmora-fullscreen 2\non\nsomething new\n");
    EXPECT_FALSE(readFullscreenFile(file_));
    EXPECT_FALSE(writeFullscreenFile(true, file_));
    EXPECT_EQ(contents(), "velmora-fullscreen 2\non\nsomething new\n");
}

// The write must report failure here, not remove the folder to make room for the file.
TEST_F(FullscreenFileOnDisk, AFolderInItsPlaceMeansTheWindowAndStays) {
    fs::create_directory(file_);
    EXPECT_FALSE(readFullscreenFile(file_));
    EXPECT_FALSE(writeFullscreenFile(true, file_));
    EXPECT_TRUE(fs::is_directory(file_));
}

TEST_F(FullscreenFileOnDisk, AnUnreadableFileIsNeverReplaced) {
    // Root can read a file whatever its mode, so the refusal tested here would not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "file modes do not bind root";
    put("velmora-fullscreen 1\non\n");
    fs::permissions(file_, fs::perms::none);
    EXPECT_FALSE(readFullscreenFile(file_));
    EXPECT_FALSE(writeFullscreenFile(false, file_));
    // Gives back read access only so that the test itself can open the file and compare it.
    fs::permissions(file_, fs::perms::owner_read);
    EXPECT_EQ(contents(), "velmora-fullscreen 1\non\n");
}

// Renaming a file onto a link replaces the link itself, not what it points to. Afterwards the path
// is an ordinary file saying "on", while the old target must still say "off".
TEST_F(FullscreenFileOnDisk, ALinkInItsPlaceIsReplacedNeverFollowed) {
    const fs::path target = folder_ / "elsewhere";
    std::ofstream(target) << "velmora-fullscreen 1\noff\n";
    fs::create_symlink(target, file_);
    EXPECT_FALSE(readFullscreenFile(file_));
    EXPECT_TRUE(writeFullscreenFile(true, file_));
    EXPECT_FALSE(fs::is_symlink(file_));
    EXPECT_EQ(contents(), "velmora-fullscreen 1\non\n");
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "velmora-fullscreen 1\noff\n");
}

} // namespace
} // namespace velmora
