/*
 * Drives the level selection through opening, stepping, confirming, leaving and skipping, and
 * checks the level, the arrows and the board preview after each. All state is in globals: a test
 * sets progress and progressIsHighest, directly or with restoreProgress, and then calls
 * openSelection, which picks the level from them. Level loads are awaited with waitForLoadLevel
 * before the board is compared or spoiled. The skip tests also run completionStep, frame by frame,
 * to see whether the preview moves on.
 */
#include "player/selection.h"

#include "core/board.h"
#include "core/game_state.h"
#include "core/tiles/tile_codes.h"
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"
#include "player/levels_state.h"
#include "player/progress.h"
#include "player/save_file.h"
#include "player/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// Stored grids hold each tile code plus one, so a stored 1 means board code 0. Cells are read one
// at a time, so the caller must wait for a running load first.
bool boardHolds(int level) {
    const LevelGrid& stored = grid(level);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (board[cell].load() != stored[cell] - 1) return false;
    }
    return true;
}

struct Picked {
    int32_t level;
    bool left;
    bool right;
};

class SelectionTest : public ::testing::Test {
protected:
    // The level tables must exist before a level is loaded or grid() is called; once per suite is
    // enough.
    static void SetUpTestSuite() { buildLevelTables(); }
    void SetUp() override { startFresh(); }
    // Waits first, so that a load still running can't write into the board of the next test.
    void TearDown() override {
        waitForLoadLevel();
        startFresh();
    }
    static void startFresh() {
        resetLevelsState();
    }
    // The preview is reloaded on every step: spoil it first so a reload shows.
    static void spoilPreview() {
        // A load still running could overwrite the spoiled cell and make a missing reload look
        // like a real one.
        waitForLoadLevel();
        // One wrong cell is enough, since boardHolds compares them all. It needs a level whose
        // first cell isn't Floor.
        board[0] = tile::Floor;
    }
    static void expectShown(Picked expected) {
        waitForLoadLevel();
        EXPECT_EQ(currentLevel.load(), expected.level);
        EXPECT_EQ(leftArrowShown.load(), expected.left);
        EXPECT_EQ(rightArrowShown.load(), expected.right);
        EXPECT_TRUE(selectionOpen.load());
        EXPECT_FALSE(movesEnabled.load());
        EXPECT_TRUE(boardHolds(expected.level)) << "preview of level " << expected.level;
    }
};

// With `highest` false, as after reading a save, the highest level is progress + 1; with it true,
// it is progress itself.
struct OpenCase {
    const char* name;
    int32_t progress;
    bool highest;
    Picked opened;
};

void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

// Takes the parameter interface rather than TestWithParam, because SelectionTest already derives
// from ::testing::Test.
class OpenSelection : public SelectionTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenSelection, OpensOnTheHighestLevelWithTheArrowsItAllows) {
    progress = GetParam().progress;
    progressIsHighest = GetParam().highest;
    openSelection();
    expectShown(GetParam().opened);
}

// Progress 4 from a save opens level 5, while progress 7 marked as highest opens 7. Opening stops
// at 28 even when the highest level is 29, and the right arrow then leads to the last one.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenSelection,
    ::testing::Values(OpenCase{"saved_005", 4, false, {5, true, false}},
                      OpenCase{"left_level_0_unfinished", 0, true, {0, false, false}},
                      OpenCase{"left_level_2_with_progress_7", 7, true, {7, true, false}},
                      OpenCase{"game_over", 29, true, {28, true, true}},
                      OpenCase{"saved_029", 28, false, {28, true, true}},
                      // "030" is never written, but a save holding it must not open past 29.
                      OpenCase{"saved_030", 29, false, {28, true, true}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SelectionTest, StepsStopAtBothEndsAndReloadThePreviewEachTime) {
    restoreProgress(4);  // a save with "005"
    openSelection();
    expectShown({5, true, false});

    // A step against the end keeps the level but must still reload the preview.
    spoilPreview();
    stepSelectionRight();
    expectShown({5, true, false});

    stepSelectionLeft();
    expectShown({4, true, true});

    // Four steps lead from level 4 to level 0, where the left arrow goes out.
    for (int step = 0; step < 4; ++step) stepSelectionLeft();
    expectShown({0, false, true});

    spoilPreview();
    stepSelectionLeft();
    expectShown({0, false, true});
}

TEST_F(SelectionTest, AfterTheGameIsOverTheLastLevelIsOneStepRight) {
    progress = 29;
    progressIsHighest = true;
    openSelection();
    stepSelectionRight();
    expectShown({29, true, false});
    spoilPreview();
    stepSelectionRight();
    expectShown({29, true, false});
}

// Two steps left of 5 is level 3. Playing it must leave progress at 4, or an earlier level would
// cost the player the later ones.
TEST_F(SelectionTest, ConfirmPlaysThePickedLevelFromItsStart) {
    restoreProgress(4);
    openSelection();
    stepSelectionLeft();
    stepSelectionLeft();
    spoilPreview();
    confirmSelection();
    waitForLoadLevel();

    EXPECT_EQ(currentLevel.load(), 3);
    EXPECT_EQ(levelNameText, "Passage infini");
    EXPECT_FALSE(selectionOpen.load());
    EXPECT_FALSE(progressIsHighest.load());
    EXPECT_TRUE(movesEnabled.load());
    EXPECT_TRUE(boardHolds(3));
    EXPECT_EQ(progress.load(), 4);
}

// Level 2 is played and left, yet the selection must open on 5 again, not on the level just left.
TEST_F(SelectionTest, LeavingAnEarlierLevelKeepsTheHighestLevelInTheSelection) {
    restoreProgress(4);  // a save with "005"
    openSelection();
    for (int step = 0; step < 3; ++step) stepSelectionLeft();
    confirmSelection();
    waitForLoadLevel();
    ASSERT_TRUE(leaveLevel());
    openSelection();
    expectShown({5, true, false});
}

TEST_F(SelectionTest, EscapeIsIgnoredWhileTheSelectionIsOpen) {
    progress = 7;
    progressIsHighest = true;
    openSelection();
    waitForLoadLevel();
    EXPECT_FALSE(leaveLevel());
    EXPECT_EQ(currentLevel.load(), 7);
    EXPECT_TRUE(selectionOpen.load());
    // Still -1, so the refused call didn't record a level as left.
    EXPECT_EQ(lastLeftLevel.load(), -1);
}

TEST_F(SelectionTest, ASkipMayMoveThePreviewOnExceptFromTheLastLevel) {
    progress = 29;
    progressIsHighest = true;
    openSelection();
    // The selection opened on 28, so there is still a level to move on to; the step right then
    // reaches 29.
    EXPECT_TRUE(skipMayAdvancePreview());
    stepSelectionRight();
    EXPECT_FALSE(skipMayAdvancePreview());

    // In play the last level ends the game as usual.
    confirmSelection();
    EXPECT_TRUE(skipMayAdvancePreview());
}

// Runs completion steps, a frame each, until the fade has ended one way or another.
CompletionOutcome finishFade() {
    CompletionOutcome outcome = CompletionOutcome::Fading;
    // The limit of 20 frames makes a fade that never ends return Fading and fail the test instead
    // of hanging it.
    for (int frame = 0; frame < 20 && outcome == CompletionOutcome::Fading; ++frame)
        outcome = completionStep();
    waitForLoadLevel();
    return outcome;
}

TEST_F(SelectionTest, ASkippedPreviewMovesOnAndStaysAPreview) {
    restoreProgress(4);
    openSelection();
    waitForLoadLevel();
    requestSkip();
    // Skipping level 5 raises progress from 4 to 6 and shows level 6, now with a right arrow.
    EXPECT_EQ(finishFade(), CompletionOutcome::NextLevel);
    expectShown({6, true, true});
    EXPECT_EQ(progress.load(), 6);
    EXPECT_FALSE(skipRequested.load());

    EXPECT_FALSE(leaveLevel()) << "Escape stays ignored in the selection";
    // Resetting the level must not close the selection either.
    resetLevel();
    EXPECT_TRUE(selectionOpen.load());
}

TEST_F(SelectionTest, ASkipOnTheLastLevelOfTheSelectionIsDropped) {
    progress = 29;
    progressIsHighest = true;
    openSelection();
    stepSelectionRight();
    waitForLoadLevel();
    requestSkip();
    // The request is used up without a fade, so it can't take effect later, and the preview stays
    // on 29.
    EXPECT_EQ(completionStep(), CompletionOutcome::None);
    EXPECT_FALSE(skipRequested.load());
    expectShown({29, true, false});
    EXPECT_EQ(completionFadeAlpha, 0);
}

} // namespace
} // namespace velmora
