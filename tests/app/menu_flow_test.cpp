/*
 * Plays whole paths through the menu, from a save file or a level left with Escape to the level or
 * selection that Return opens. A test writes a save line, has it read and applied to the menu,
 * walks the cursor to an entry and activates it, then checks the shared game state. Loading a
 * level is launched and waited for separately, so the helpers wait before anything is checked or
 * reset.
 */
#include "app/screens/menu.h"

#include "app/run/process_state.h"
#include "core/game_state.h"
#include "core/board.h"
#include "core/tiles/tile_codes.h"
#include "levels/builtin/catalogue.h"
#include "levels/format/level_file.h"
#include "player/level_flow.h"
#include "player/progress.h"
#include "player/save_file.h"
#include "player/settings.h"

#include "fake_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

using testing::FakeWindow;

// The menu as a player drives it: Return on an entry reached with the arrow keys.
class MenuFlow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { buildLevelTables(); }
    void SetUp() override {
        resetProcessState();
    }
    void TearDown() override {
        // Must come before the reset, or a load still running could write into the state just
        // cleared.
        waitForLoadLevel();
        resetProcessState();
    }
    // Can be called again within a test to start from another save. The process id in the name
    // keeps test processes running side by side off each other's file.
    void startWithSave(const std::string& line) {
        const fs::path save = fs::temp_directory_path() /
                              ("velmora_menu_flow_" + std::to_string(::getpid()) + ".sav");
        std::ofstream(save, std::ios::binary) << line;
        readSaveFile(save);
        fs::remove(save);
        applySettingsToMenu();
        setResolution(window_);
    }
    // Walks with Down only, so the entry must be reachable: asking for Continue without progress
    // would loop forever, as the cursor skips entry 0.
    MenuOutcome returnOn(MenuEntry entry) {
        while (menuCursor != static_cast<int32_t>(entry)) moveMenuCursorDown();
        const MenuOutcome outcome = activateMenuEntry(window_);
        waitForLoadLevel();
        return outcome;
    }
    static void expectSelection(int32_t level, bool left, bool right) {
        EXPECT_TRUE(selectionOpen.load());
        EXPECT_EQ(currentLevel.load(), level);
        EXPECT_EQ(leftArrowShown.load(), left);
        EXPECT_EQ(rightArrowShown.load(), right);
    }
    FakeWindow window_;
};

TEST_F(MenuFlow, AFreshStartOffersANewGameOnTheFirstLevel) {
    startWithSave("");
    EXPECT_EQ(menuCursor, 1);
    EXPECT_EQ(menuEntries[1], "Nouvelle partie");
    EXPECT_EQ(returnOn(MenuEntry::NewGame), MenuOutcome::Nothing);
    EXPECT_EQ(currentLevel.load(), 0);
    EXPECT_FALSE(selectionOpen.load());
    EXPECT_EQ(levelNameText, "Premier pas");
}

// A level from a file left with Escape by a player without progress: Continue is hidden,
// so the bar rests on New game, and Down goes on from there.
TEST_F(MenuFlow, LeavingALevelFromAFileWithoutProgressRestsOnNewGame) {
    startWithSave("");
    LevelFile level;
    level.codes.fill(tile::Background);
    level.codes[static_cast<size_t>(cellAt(5, 5))] = tile::OccupiedFloor;
    setCustomLevels({level}, {"own"});
    // Levels from files are numbered after the built-in ones, so the first of them has index
    // kLevelCount.
    currentLevel = kLevelCount;
    launchLoadLevel();
    waitForLoadLevel();
    ASSERT_TRUE(leaveLevelToMenu());
    EXPECT_EQ(currentLevel.load(), -1);
    EXPECT_EQ(menuCursor, static_cast<int32_t>(MenuEntry::NewGame));
    EXPECT_EQ(menuBarPosition.y, kMenuBarTop + kMenuEntryStep);
    moveMenuCursorDown();
    EXPECT_EQ(menuCursor, static_cast<int32_t>(MenuEntry::NewGame) + 1);
}

// Progress 5 makes Continue load index 4, while the selection opens on 5 itself. Nothing above 5
// is open yet, so only the left arrow shows.
TEST_F(MenuFlow, ASaveWithProgress005ContinuesOnIndex4AndSelectsUpTo5) {
    startWithSave("NAF1005");
    EXPECT_EQ(menuCursor, 0);
    EXPECT_EQ(returnOn(MenuEntry::Continue), MenuOutcome::Nothing);
    EXPECT_EQ(currentLevel.load(), 4);
    EXPECT_FALSE(selectionOpen.load());

    startWithSave("NAF1005");
    currentLevel = -1;
    returnOn(MenuEntry::NewGame);
    expectSelection(5, true, false);
}

TEST_F(MenuFlow, EscapeOnTheFirstLevelLeavesASelectionOfOneLevel) {
    startWithSave("");
    returnOn(MenuEntry::NewGame);
    ASSERT_TRUE(leaveLevelToMenu());
    returnOn(MenuEntry::NewGame);
    expectSelection(0, false, false);
}

// Here progress 29 opens the selection on 28, not on 29, and the right arrow shows as well.
TEST_F(MenuFlow, AfterTheGameIsOverTheSelectionOpensBelowTheLastLevel) {
    startWithSave("NAF1029");
    progress = 29;  // as the end of the last level leaves it
    progressIsHighest = true;
    returnOn(MenuEntry::NewGame);
    expectSelection(28, true, true);
}

// The level left and the progress are kept apart: Continue goes back to 2, the level left, while
// quickResume goes to 8, the progress.
TEST_F(MenuFlow, ContinueAfterEscapeTakesUpTheLevelLeftNotTheProgress) {
    startWithSave("NAF1008");
    currentLevel = 2;  // picked from the selection and being played
    ASSERT_TRUE(leaveLevelToMenu());
    EXPECT_EQ(progress.load(), 8) << "the highest level the save named";
    returnOn(MenuEntry::Continue);
    EXPECT_EQ(currentLevel.load(), 2);

    ASSERT_TRUE(leaveLevelToMenu());
    ASSERT_TRUE(quickResume());
    EXPECT_EQ(currentLevel.load(), 8) << "Escape in the menu resumes under progress";
}

} // namespace
} // namespace velmora
