/*
 * Exercises the rules for leaving, resuming, restarting and storing level progress, driving the
 * real level loader and checking the shared globals afterwards. The tests set up progress, the
 * highest-level flag, the level last left and the current level, call one transition, then read
 * the same globals back. Levels are zero-based indices from 0 to 29, and -1 stands for no level or
 * no progress. Loading finishes asynchronously, so a test waits for the loader before it compares
 * the board. The fixture resets the shared state around each test, and tests that loop over
 * several cases with loads reset it again per case.
 */
#include "player/progress.h"

#include "core/board.h"
#include "core/game_state.h"
#include "core/tiles/tile_codes.h"
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"
#include "player/levels_state.h"
#include "player/selection.h"
#include "player/settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velmora {
namespace {

// Compares the board with the level's stored grid, whose values are one higher than the board's
// codes: a stored 1 matches a 0 on the board. The first differing cell ends the comparison.
bool boardHolds(int level) {
    const LevelGrid& stored = grid(level);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (board[cell].load() != stored[cell] - 1) return false;
    }
    return true;
}

void startFresh() {
    resetLevelsState();
}

// A level on the board, as play leaves it after `level` was loaded and completions took
// progress to `reached`.
void playing(int level, int32_t reached) {
    // The level index must be set before the launch, and the wait keeps the loader from
    // overwriting what a test then changes on the board.
    currentLevel = level;
    launchLoadLevel();
    waitForLoadLevel();
    progress = reached;
}

class ProgressTest : public ::testing::Test {
protected:
    // Runs once per test suite, so the parameterised fixtures derived from this one build the
    // tables again for themselves.
    static void SetUpTestSuite() { buildLevelTables(); }
    void SetUp() override { startFresh(); }
    void TearDown() override {
        // A test may end with a load still running; resetting before it has finished would let the
        // loader write into the state of the next test.
        waitForLoadLevel();
        startFresh();
    }
};

struct LeaveCase {
    const char* name;
    int32_t level;
    // When leaving is accepted, progress becomes the larger of its old value and the level left:
    // level 3 over 1 gives 3, level 2 under 7 keeps 7.
    int32_t progressBefore;
    bool movesAccepted;
    bool selection;
    // Whether leaving is accepted. It also decides the expected menu state, the remembered level
    // and the highest-level flag.
    bool left;
    int32_t progressAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name; without it, it
// would dump the bytes of the struct, pointer included.
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

class LeaveLevel : public ProgressTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveLevel, RaisesProgressAndShowsTheMenuOnlyWhenEscapeIsAccepted) {
    const LeaveCase& c = GetParam();
    currentLevel = c.level;
    progress = c.progressBefore;
    movesEnabled = c.movesAccepted;
    selectionOpen = c.selection;

    EXPECT_EQ(leaveLevel(), c.left);
    EXPECT_EQ(progress.load(), c.progressAfter);
    EXPECT_EQ(currentLevel.load(), c.left ? -1 : c.level);
    // After a refusal this is still the -1 of the reset state, so a refused Escape must not record
    // the level.
    EXPECT_EQ(lastLeftLevel.load(), c.left ? c.level : -1);
    EXPECT_EQ(progressIsHighest.load(), c.left);
    EXPECT_EQ(selectionOpen.load(), c.selection);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveLevel,
    ::testing::Values(
        LeaveCase{"above_progress", 3, 1, true, false, true, 3},
        LeaveCase{"below_progress", 2, 7, true, false, true, 7},
        LeaveCase{"first_level_without_progress", 0, -1, true, false, true, 0},
        LeaveCase{"during_a_fade_or_a_boost", 3, 1, false, false, false, 1},
        LeaveCase{"in_the_selection", 5, 4, false, true, false, 4},
        // Even should a skip have set movesEnabled in the selection, Escape stays ignored.
        LeaveCase{"in_the_selection_with_moves_set", 5, 4, true, true, false, 4}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ProgressTest, LeavingInTheMenuDoesNothing) {
    progress = 4;
    EXPECT_FALSE(leaveLevel());
    EXPECT_EQ(lastLeftLevel.load(), -1);
    EXPECT_FALSE(progressIsHighest.load());
}

TEST_F(ProgressTest, ContinueResumesTheLevelLeftAsItWasLeft) {
    playing(3, 1);
    // The shifted player and the changed cell are markers of a game in progress: loading the level
    // again would put the player back on its start cell.
    const int32_t movedTo = playerCell.load() + 1;
    playerCell = movedTo;
    board[0] = tile::Floor;
    ASSERT_TRUE(leaveLevel());

    continueGame();
    EXPECT_EQ(currentLevel.load(), 3);
    EXPECT_FALSE(progressIsHighest.load());
    EXPECT_EQ(playerCell.load(), movedTo);
    EXPECT_EQ(board[0].load(), tile::Floor);
    // Leaving raised progress from 1 to 3, and continuing keeps that value.
    EXPECT_EQ(progress.load(), 3);
}

struct ContinueCase {
    const char* name;
    int32_t lastLeft;
    int32_t progressBefore;
    bool highest;
    // The level left if there is one, otherwise progress, and at most 28. With nothing left and
    // progress 29 the result is 28; with level 2 left and progress 7 it is 2.
    int32_t resumed;
};

void PrintTo(const ContinueCase& c, std::ostream* out) { *out << c.name; }

class ContinueGame : public ProgressTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueGame, ResumesTheLevelLeftOrProgressButNeverTheLastLevel) {
    const ContinueCase& c = GetParam();
    lastLeftLevel = c.lastLeft;
    progress = c.progressBefore;
    progressIsHighest = c.highest;
    fillBoard(tile::Background);

    continueGame();
    EXPECT_EQ(currentLevel.load(), c.resumed);
    // Only the resumed level is capped: progress 29 stays 29 while level 28 is resumed.
    EXPECT_EQ(progress.load(), c.progressBefore);
    EXPECT_FALSE(progressIsHighest.load());
    // Continuing by itself writes no cell; a background-filled board stays as it was.
    for (int cell = 0; cell < kCellCount; ++cell) ASSERT_EQ(board[cell].load(), tile::Background);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContinueGame,
    ::testing::Values(ContinueCase{"saved_progress_005", -1, 4, false, 4},
                      ContinueCase{"after_the_game_is_over", -1, 29, true, 28},
                      ContinueCase{"saved_last_level", -1, 29, false, 28},
                      ContinueCase{"level_left_below_progress", 2, 7, true, 2},
                      ContinueCase{"last_level_left", 29, 29, true, 28}),
    [](const auto& tested) { return std::string(tested.param.name); });

// At start-up the board is empty: the completion step finds it finished and loads the
// level after the one resumed.
TEST_F(ProgressTest, ResumingOnTheEmptyBoardLoadsTheLevelAfterIt) {
    struct Case {
        int32_t saved;
        // A plain function pointer, so quickResume, which returns a value, is wrapped in a lambda
        // without captures.
        void (*resume)();
        int32_t loaded;
    };
    // Saved 4 resumes level 4 and ends on 5. Saved 28 and saved 29 both resume 28, so both end on
    // 29.
    for (const Case c : {Case{4, continueGame, 5}, Case{4, [] { quickResume(); }, 5},
                         Case{28, continueGame, 29}, Case{29, continueGame, 29}}) {
        startFresh();
        // The preceding case ends with a level on the board, so the empty start-up board is set up
        // explicitly.
        fillBoard(tile::Background);
        restoreProgress(c.saved);
        c.resume();
        CompletionOutcome outcome = CompletionOutcome::Fading;
        // The step is repeated while it reports fading. The limit of 20 frames turns a fade that
        // never ends into a failed expectation instead of a hang.
        for (int frame = 0; frame < 20 && outcome == CompletionOutcome::Fading; ++frame)
            outcome = completionStep();
        waitForLoadLevel();
        EXPECT_EQ(outcome, CompletionOutcome::NextLevel) << "saved " << c.saved;
        EXPECT_EQ(currentLevel.load(), c.loaded);
        EXPECT_TRUE(boardHolds(c.loaded));
        EXPECT_EQ(levelNameText, levelName(Language::French, c.loaded));
        EXPECT_TRUE(movesEnabled.load());
    }
}

TEST_F(ProgressTest, ContinueWithoutProgressStaysInTheMenu) {
    continueGame();
    EXPECT_EQ(currentLevel.load(), -1);
}

TEST_F(ProgressTest, NewGameWithoutProgressStartsTheFirstLevelWithItsName) {
    for (const auto& [language, name] : {std::pair{Language::French, "Premier pas"},
                                         std::pair{Language::English, "Premiers pas"}}) {
        startFresh();
        settings.language = language;
        startNewGame();
        waitForLoadLevel();
        EXPECT_EQ(currentLevel.load(), 0);
        EXPECT_EQ(levelNameText, name);
        EXPECT_FALSE(selectionOpen.load());
        EXPECT_TRUE(movesEnabled.load());
        EXPECT_TRUE(boardHolds(0));
        EXPECT_EQ(playerCell.load(), 280);
    }
}

TEST_F(ProgressTest, NewGameWithProgressOpensTheSelectionOnTheHighestLevel) {
    struct Case {
        int32_t progress;
        bool highest;
        int32_t opened;
    };
    // Without the flag the selection opens one past progress, 4 giving 5; with it, on progress
    // itself, 7 giving 7. The last case shows the cap, 29 giving 28.
    for (const Case c : {Case{4, false, 5}, Case{7, true, 7}, Case{29, true, 28}}) {
        startFresh();
        // A marker text: the preview load must leave it alone, unlike the load of a level that is
        // played.
        levelNameText = "Passage infini";
        progress = c.progress;
        progressIsHighest = c.highest;
        startNewGame();
        waitForLoadLevel();
        EXPECT_TRUE(selectionOpen.load());
        EXPECT_EQ(currentLevel.load(), c.opened);
        // Moves stay disabled even though the preview has finished loading, whereas starting the
        // first level ends with them enabled.
        EXPECT_FALSE(movesEnabled.load());
        EXPECT_TRUE(boardHolds(c.opened));
        EXPECT_EQ(levelNameText, "Passage infini") << "the preview does not name its level";
    }
}

TEST_F(ProgressTest, QuickResumeGoesOnUnderProgressAndChangesNothingElse) {
    EXPECT_FALSE(quickResume());
    EXPECT_EQ(currentLevel.load(), -1);

    // Level 2 is left with progress 7, so the two candidates differ: quick resume takes 7 where
    // continueGame would take 2. It also leaves the highest-level flag set, which continueGame
    // clears.
    playing(2, 7);
    ASSERT_TRUE(leaveLevel());
    levelNameText = "Passage multiple";
    ASSERT_TRUE(quickResume());
    EXPECT_EQ(currentLevel.load(), 7);
    EXPECT_TRUE(progressIsHighest.load());
    EXPECT_EQ(lastLeftLevel.load(), 2);
    EXPECT_EQ(levelNameText, "Passage multiple");
    EXPECT_TRUE(boardHolds(2)) << "nothing is loaded";
}

TEST_F(ProgressTest, HighestLevelReachedFollowsTheFlagAndStaysAnIndex) {
    struct Case {
        int32_t progress;
        bool highest;
        int32_t reached;
    };
    // Progress -1 stays -1 whatever the flag says. Otherwise a clear flag adds one, up to 29: 4
    // gives 5, 28 gives 29 and 29 stays 29. A set flag returns progress unchanged.
    for (const Case c : {Case{-1, false, -1}, Case{-1, true, -1}, Case{4, false, 5},
                         Case{4, true, 4}, Case{28, false, 29}, Case{29, false, 29},
                         Case{29, true, 29}}) {
        progress = c.progress;
        progressIsHighest = c.highest;
        EXPECT_EQ(highestLevelReached(), c.reached) << c.progress << " " << c.highest;
    }
}

// What the save file stores after a run: the highest level reached, so that a start and a
// quit never lose a level and replaying an earlier level never gains one.
struct StoreCase {
    const char* name;
    // Runs inside the test body, after the reset in SetUp, not when the cases are registered.
    std::function<void()> run;
    int32_t stored;
};

void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }

class ProgressToStore : public ProgressTest, public ::testing::WithParamInterface<StoreCase> {};

// The stored value is not simply progress plus one when the flag is clear: level 3 left and then
// continued stores 3, although continuing clears the flag. A restored save counts as a lower
// bound, so restoring 4 and continuing stores 5.
TEST_P(ProgressToStore, IsTheHighestLevelReached) {
    GetParam().run();
    // Some runs start a load, which must be over before the value is read.
    waitForLoadLevel();
    EXPECT_EQ(progressToStore(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgressToStore,
    ::testing::Values(
        StoreCase{"fresh_start", [] {}, -1},
        StoreCase{"first_level_played", [] { startNewGame(); }, -1},
        StoreCase{"saved_029_then_quit", [] { restoreProgress(28); }, 29},
        StoreCase{"saved_029_then_quick_resume", [] { restoreProgress(28); quickResume(); }, 29},
        StoreCase{"saved_005_then_continue", [] { restoreProgress(4); continueGame(); }, 5},
        StoreCase{"played_from_the_start_up_to_level_12",
                  [] { startNewGame(); progress = 12; currentLevel = 12; }, 12},
        StoreCase{"left_level_5", [] { playing(5, 3); leaveLevel(); }, 5},
        StoreCase{"left_level_3_then_continued",
                  [] { playing(3, 1); leaveLevel(); continueGame(); }, 3},
        StoreCase{"saved_005_then_an_earlier_level_from_the_selection",
                  [] {
                      // The selection opens on level 5 and three steps left move it below that;
                      // the confirmed earlier level must not lower the stored 5.
                      restoreProgress(4);
                      startNewGame();
                      stepSelectionLeft();
                      stepSelectionLeft();
                      stepSelectionLeft();
                      confirmSelection();
                  },
                  5},
        StoreCase{"saved_005_then_two_levels_beyond_it",
                  [] {
                      restoreProgress(4);
                      continueGame();
                      // Setting both values by hand stands for completed levels. 7 lies above the
                      // 5 the save already guarantees, so the stored value rises.
                      progress = 7;
                      currentLevel = 7;
                  },
                  7},
        StoreCase{"game_over", [] { progress = 29; progressIsHighest = true; }, 29}),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace velmora
