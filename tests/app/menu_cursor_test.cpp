/*
 * Checks the menu's cursor and its highlight bar, moved first by Up and Down and then by a
 * pointer. The tests work on shared globals such as progress, menuCursor and menuBarPosition, so
 * the fixtures reset the process state before and after each test. Progress is set before a move,
 * because it decides whether entry 0, Continue, can be reached; the outcome, the cursor and the
 * bar's place are read back afterwards.
 */
#include "app/screens/menu.h"

#include "app/run/process_state.h"
#include "core/game_state.h"
#include "player/progress.h"
#include "player/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

enum class Key { Up, Down };

struct WrapCase {
    const char* name;
    int32_t progress;
    int32_t from;
    Key key;
    int32_t to;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class MenuCursor : public ::testing::TestWithParam<WrapCase> {
protected:
    void SetUp() override {
        resetProcessState();
    }
    void TearDown() override { resetProcessState(); }
};

TEST_P(MenuCursor, MovesTheBarAndPlaysTheSelectSoundOnEveryMove) {
    const WrapCase& c = GetParam();
    progress = c.progress;
    menuCursor = c.from;
    const MenuOutcome outcome = c.key == Key::Up ? moveMenuCursorUp() : moveMenuCursorDown();
    EXPECT_EQ(outcome, MenuOutcome::PlaySelectSound);
    EXPECT_EQ(menuCursor, c.to);
    EXPECT_FLOAT_EQ(menuBarPosition.x, 35.0F);
    EXPECT_FLOAT_EQ(menuBarPosition.y, 126.0F + 64.0F * static_cast<float>(c.to));
}

// With progress -1 the cursor circles through 1 to 6, so Down from 6 gives 1. From progress 0 on,
// entry 0 joins the circle and Down from 6 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Wraps, MenuCursor,
    ::testing::Values(WrapCase{"no_progress_down_from_quit", -1, 6, Key::Down, 1},
                      WrapCase{"no_progress_up_from_new_game", -1, 1, Key::Up, 6},
                      WrapCase{"no_progress_down", -1, 1, Key::Down, 2},
                      WrapCase{"no_progress_up", -1, 6, Key::Up, 5},
                      WrapCase{"progress_down_from_quit", 0, 6, Key::Down, 0},
                      WrapCase{"progress_up_from_continue", 0, 0, Key::Up, 6},
                      WrapCase{"progress_up_to_continue", 12, 1, Key::Up, 0},
                      WrapCase{"progress_down_from_continue", 12, 0, Key::Down, 1}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Borrows only the resets: its tests are TEST_F and have no parameter, so they must not call
// GetParam.
class MenuPlacement : public MenuCursor {};

TEST_F(MenuPlacement, StartUpPutsTheCursorOnContinueOnlyWithProgress) {
    applySettingsToMenu();
    EXPECT_EQ(menuCursor, 1);
    EXPECT_FLOAT_EQ(menuBarPosition.y, 190.0F);

    restoreProgress(0);
    applySettingsToMenu();
    EXPECT_EQ(menuCursor, 0);
    EXPECT_FLOAT_EQ(menuBarPosition.y, 126.0F);
}

TEST_F(MenuPlacement, WithoutProgressContinueIsNeverReached) {
    applySettingsToMenu();
    // Moves 0, 3, 6, 9 and 12 go up, the rest down. From entry 1 the first two moves cross the gap
    // both ways, 1 to 6 and back to 1; the others wander between 1 and 5.
    for (int move = 0; move < 14; ++move) {
        move % 3 == 0 ? moveMenuCursorUp() : moveMenuCursorDown();
        EXPECT_NE(menuCursor, 0);
    }
}

TEST_F(MenuPlacement, LeavingALevelPutsTheBarOneAboveContinueUntilItMoves) {
    currentLevel = 3;
    progress = 1;
    menuCursor = 4;
    ASSERT_TRUE(leaveLevelToMenu());
    EXPECT_EQ(menuCursor, 0);
    EXPECT_FLOAT_EQ(menuBarPosition.x, 35.0F);
    // One less than the 126 of entry 0. Only a real move puts the bar back on the grid, hence the
    // Down and Up below, 0 to 1 to 0.
    EXPECT_FLOAT_EQ(menuBarPosition.y, 125.0F);

    moveMenuCursorDown();
    moveMenuCursorUp();
    EXPECT_EQ(menuCursor, 0);
    EXPECT_FLOAT_EQ(menuBarPosition.y, 126.0F);
}

TEST_F(MenuPlacement, EscapeRefusedDuringAFadeLeavesTheCursorAlone) {
    currentLevel = 3;
    movesEnabled = false;
    applySettingsToMenu();
    const MenuBarPosition before = menuBarPosition;
    EXPECT_FALSE(leaveLevelToMenu());
    EXPECT_EQ(currentLevel.load(), 3);
    EXPECT_EQ(menuCursor, 1);
    EXPECT_FLOAT_EQ(menuBarPosition.y, before.y);
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// A point over an entry, dy below its bar's top. The default 32 is half of the 64 between entries,
// so it falls mid-bar; entry 7 is allowed too, to point below Quit.
sf::Vector2f onEntry(int32_t entry, float dy = 32.f) {
    return {300.f, kMenuBarTop + kMenuEntryStep * static_cast<float>(entry) + dy};
}

class MenuPointer : public ::testing::Test {
protected:
    void SetUp() override { resetProcessState(); }
    void TearDown() override { resetProcessState(); }
};

// Each entry's place is its bar's: from its top to the next entry's top, across the bar.
TEST_F(MenuPointer, TheEntryUnderThePointerIsTheOneWhoseBarIsThere) {
    progress = 3;
    for (int32_t entry = 0; entry < kMenuEntryCount; ++entry) {
        EXPECT_EQ(menuEntryAt(onEntry(entry, 0.f)), entry);
        EXPECT_EQ(menuEntryAt(onEntry(entry, kMenuEntryStep - 1.f)), entry);
    }
    // The bar's width is half open: x = kMenuBarX + kMenuBarWidth is already outside.
    EXPECT_EQ(menuEntryAt({kMenuBarX - 1.f, onEntry(2).y}), std::nullopt);
    EXPECT_EQ(menuEntryAt({kMenuBarX + kMenuBarWidth, onEntry(2).y}), std::nullopt);
    EXPECT_EQ(menuEntryAt(onEntry(0, -1.f)), std::nullopt);  // the title
    EXPECT_EQ(menuEntryAt(onEntry(7, 0.f)), std::nullopt);   // below Quit
}

TEST_F(MenuPointer, ContinueIsOutOfReachWithoutProgress) {
    // Hiding Continue does not renumber the others: New game still answers as 1.
    progress = -1;
    EXPECT_EQ(menuEntryAt(onEntry(0)), std::nullopt);
    EXPECT_EQ(menuEntryAt(onEntry(1)), 1);
}

// Highlighting plays the select sound once per change of entry, and puts the bar where Up
// and Down put it.
TEST_F(MenuPointer, PointingAtAnotherEntryMovesTheBarWithOneSound) {
    progress = 3;
    menuCursor = 1;
    EXPECT_EQ(pointMenuCursorAt(4), MenuOutcome::PlaySelectSound);
    EXPECT_EQ(menuCursor, 4);
    EXPECT_FLOAT_EQ(menuBarPosition.x, kMenuBarX);
    EXPECT_FLOAT_EQ(menuBarPosition.y, kMenuBarTop + 4 * kMenuEntryStep);
    EXPECT_EQ(pointMenuCursorAt(4), MenuOutcome::Nothing);
    EXPECT_EQ(pointMenuCursorAt(0), MenuOutcome::PlaySelectSound);
    EXPECT_FLOAT_EQ(menuBarPosition.y, kMenuBarTop);
}

} // namespace
} // namespace velmora
