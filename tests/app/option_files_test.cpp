// The extras and the controls the player chose, in their small files beside the save: what
// a text says, what a write keeps of the lines it does not own, and the care of the write.
#include "app/options/controls.h"
#include "app/options/extras_file.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Key = sf::Keyboard::Key;

// The empty braces set every state to false, so extras not listed are off.
ExtraStates only(std::initializer_list<Extra> on) {
    ExtraStates states{};
    for (const Extra extra : on) states[extraIndex(extra)] = true;
    return states;
}

TEST(ExtrasFile, EachLineSaysItsOwnExtraAndAnythingElseMeansOff) {
    struct Case {
        const char* text;
        ExtraStates states;
    };
    // Matching is exact: a doubled space, capitals or a trailing space each make a line
    // unreadable, so the case with all three leaves everything off. A carriage return at the end
    // of a line and a leading byte-order mark are tolerated.
    const Case cases[] = {
        {"", {}},
        {"win-banner on\n", only({Extra::WinBanner})},
        {"win-banner on\nmoves-counter off\n", only({Extra::WinBanner})},
        // Windows line ends, a byte-order mark and no final line break.
        {"\xEF\xBB\xBFhow-to-play on\r\nclosing-panel on", only({Extra::HowToPlay, Extra::ClosingPanel})},
        // A line that cannot be read turns off that extra only.
        {"action-sounds yes\ndead-end-notice on\n", only({Extra::DeadEndNotice})},
        {"new-tile-note  on\nnew-tile-note ON\nmoves-counter on \n", {}},
        {"someone else's line\nwin-banner on\n", only({Extra::WinBanner})},
    };
    for (const Case& c : cases) EXPECT_EQ(parseExtrasFile(c.text), c.states) << c.text;
}

// Lines that name a known extra are dropped even when their value is unreadable, like
// "moves-counter bogus". The comment, the unknown extra and the blank line keep their order, and
// the seven known extras follow with their current states.
TEST(ExtrasFile, AWriteKeepsEveryLineItDoesNotKnow) {
    const std::string kept = "# mine\nwin-banner off\nfuture-extra on\n\nmoves-counter bogus\n";
    const std::string text = mergeExtrasFile(kept, only({Extra::WinBanner}));
    EXPECT_EQ(text,
              "# mine\nfuture-extra on\n\n"
              "how-to-play off\nmoves-counter off\nnew-tile-note off\ndead-end-notice off\n"
              "win-banner on\naction-sounds off\nclosing-panel off\n");
    EXPECT_EQ(parseExtrasFile(text), only({Extra::WinBanner}));
    EXPECT_EQ(mergeExtrasFile(text, only({Extra::WinBanner})), text);  // nothing grows
}

class OptionFilesOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        folder = freshTestFolder("option-files");
        // With the folder open to all, a refused write in the unreadable-file test cannot come
        // from the folder's own permissions.
        fs::permissions(folder, fs::perms::all);  // "nobody" writes here too
        path = folder / "extras.sav";
        // The extras and controls are shared by the whole process, so they are cleared on both
        // sides of a test.
        resetExtras();
        resetControls();
    }
    void TearDown() override {
        resetExtras();
        resetControls();
        fs::remove_all(folder);
    }

    fs::path folder;
    fs::path path;
};

TEST_F(OptionFilesOnDisk, ANewPlayerHasEveryExtraOffAndTheFileComesWithTheFirstSwitch) {
    readExtrasFile(path);
    EXPECT_EQ(extraStates(), ExtraStates{});
    EXPECT_FALSE(fs::exists(path));
    setExtra(Extra::MovesCounter, true);
    ASSERT_TRUE(writeExtrasFile(path));
    resetExtras();
    readExtrasFile(path);
    EXPECT_EQ(extraStates(), only({Extra::MovesCounter}));
}

// Another game's line written meanwhile survives, and a link is replaced, never followed.
TEST_F(OptionFilesOnDisk, AWriteReadsTheFileAgainAndNeverWritesThroughALink) {
    std::ofstream(path) << "newer-extra on\n";
    setExtra(Extra::WinBanner, true);
    ASSERT_TRUE(writeExtrasFile(path));
    // rfind with position 0 tests the start of the text: the line written behind the game's back
    // must still come first.
    EXPECT_EQ(contentsOf(path).rfind("newer-extra on\n", 0), 0u);

    const fs::path target = folder / "elsewhere.txt";
    fs::remove(path);
    // The link dangles on purpose: a write that followed it would create elsewhere.txt, which the
    // check below would find.
    fs::create_symlink(target, path);
    ASSERT_TRUE(writeExtrasFile(path));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::is_symlink(path));
}

// A write has to read the file first to keep the lines it does not own. When that fails it must
// give up, or "win-banner on" would be lost.
TEST_F(OptionFilesOnDisk, AnUnreadableFileMeansOffAndIsNeverReplaced) {
    std::ofstream(path) << "win-banner on\n";
    fs::permissions(path, fs::perms::none);
    const bool root = ::geteuid() == 0;  // permissions do not bind root: act as "nobody"
    if (root) { ASSERT_EQ(::seteuid(65534), 0); }
    readExtrasFile(path);
    const ExtraStates read = extraStates();
    setExtra(Extra::MovesCounter, true);
    const bool written = writeExtrasFile(path);
    // Root is taken back before the results are checked, so no failed check can leave later tests
    // running as another user. That is why the results wait in read and written.
    if (root) { ASSERT_EQ(::seteuid(0), 0); }
    EXPECT_EQ(read, ExtraStates{});
    EXPECT_FALSE(written);
    // The test itself needs read permission again to see that the content is unchanged.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(contentsOf(path), "win-banner on\n");
}

// Actions are bound by index and written by name: 0 is move-up and 7 is undo. Only bindings that
// were made appear in the file, after the foreign "jump" line.
TEST_F(OptionFilesOnDisk, ControlsComeBackAsTheyWereBoundAndForeignLinesStay) {
    const fs::path controlsPath = folder / "controls.sav";
    std::ofstream(controlsPath) << "jump key Space\n";
    Controls bound;
    bind(bound, 0, Input::key(Key::I));
    bind(bound, 7, Input::pad(PadButton::A));
    setControls(bound);
    ASSERT_TRUE(writeControlsFile(controlsPath));
    EXPECT_EQ(contentsOf(controlsPath), "jump key Space\nmove-up key I\nundo pad A\n");
    resetControls();
    readControlsFile(controlsPath);
    EXPECT_EQ(currentControls(), bound);
}

// Only two lines take effect: "5" binds restart (4) to Num5 and "F4" binds mute (6). The others
// name an unknown key or button, use the mouse, or stop before the input is complete, and their
// actions keep the defaults of a new Controls.
TEST(ControlsFile, ALineThatCannotBeReadLeavesItsActionAsItWas) {
    Controls expected;
    bind(expected, 4, Input::key(Key::Num5));
    bind(expected, 6, Input::key(Key::F4));
    EXPECT_EQ(parseControlsFile("restart key 5\nmute key F4\nundo key Nowhere\nhint pad Z\n"
                                "skip\nlegend mouse Left\nmove-up key\n"),
              expected);
}

} // namespace
} // namespace velmora
