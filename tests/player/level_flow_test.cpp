/*
 * Drives a level from load to fade to the next level or the menu, and checks the global state left
 * behind. The tests set globals such as currentLevel and board by hand, start the load or call
 * completionStep once per frame, then wait for the load worker before they look at the result.
 * Since that state outlives a test, the fixture resets it at the start and lets no load run past
 * the end. Finishing is brought about in two ways: by filling the board with wall, as if every
 * floor had been visited, or by requestSkip.
 */
#include "player/level_flow.h"

#include "core/board.h"
#include "core/game_state.h"
#include "core/move/move_count.h"
#include "core/move/teleport_pairs.h"
#include "core/tiles/tile_codes.h"
#include "levels/builtin/catalogue.h"
#include "player/levels_state.h"
#include "player/settings.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

class LevelFlow : public ::testing::Test {
protected:
    void SetUp() override {
        resetLevelsState();
    }
    // A load still running would write into the next test's board. The callback is global and may
    // hold a reference to a test's local vector, so it is dropped as well.
    void TearDown() override {
        waitForLoadLevel();
        onLevelFinished = nullptr;
    }

    // The level is passed through currentLevel, so it has to be set before the launch. Waiting for
    // the worker lets the caller read the board without racing the copy.
    void load(int level) {
        currentLevel = level;
        launchLoadLevel();
        clock.settle();
        waitForLoadLevel();
    }
    // Runs completion steps until one that is not a fade frame; returns every outcome.
    std::vector<CompletionOutcome> runCompletion() {
        std::vector<CompletionOutcome> outcomes;
        do {
            // A fade takes nine steps, so the limit of 20 only matters if it never ends: the test
            // then fails instead of hanging.
            outcomes.push_back(completionStep());
        } while (outcomes.back() == CompletionOutcome::Fading && outcomes.size() < 20);
        // The last step may have started the next level's load, which must be done before the
        // caller checks the board.
        clock.settle();
        waitForLoadLevel();
        return outcomes;
    }
    // Stored grids hold each tile code plus one, while the board holds the code itself, hence the
    // subtraction.
    static bool boardMatches(int level) {
        const LevelGrid& stored = grid(level);
        for (int cell = 0; cell < kCellCount; ++cell)
            if (board[static_cast<size_t>(cell)].load() != stored[static_cast<size_t>(cell)] - 1)
                return false;
        return true;
    }

    // As a member it is destroyed after TearDown, so it is still there while TearDown waits for a
    // load.
    testing::VirtualClock clock;
};

TEST_F(LevelFlow, LoadPutsTheLevelAndItsBlockOnTheBoard) {
    // Both start out different from what a fresh level has, so the checks below pass only if the
    // load resets them.
    keyTakenB = true;
    gatePhase = false;
    load(0);
    EXPECT_TRUE(boardMatches(0));
    // Cell 280 is row 9, column 10 on a board 30 cells wide. With tiles of 32 pixels and an offset
    // of 1, the block is at 10 * 32 + 1 = 321 and 9 * 32 + 1 = 289.
    EXPECT_EQ(playerCell.load(), 280);
    EXPECT_EQ(playerBlockX.load(), 321);
    EXPECT_EQ(playerBlockY.load(), 289);
    // A budget of -1 means that the level has no move limit.
    EXPECT_EQ(movesLeft.load(), -1);
    EXPECT_FALSE(keyTakenA || keyTakenB || keyTakenC);
    EXPECT_TRUE(gatePhase.load());
    EXPECT_TRUE(inputReady.load());
    EXPECT_FALSE(levelLoading.load());
    EXPECT_TRUE(activeTeleportPairs.load()->entries.empty());

    load(22);
    // Compares addresses: the active pairs are the catalogue's own table, not a copy of it.
    EXPECT_EQ(activeTeleportPairs.load(), &teleportPairs(22));
    EXPECT_EQ(playerCell.load(), 190);
}

TEST_F(LevelFlow, ResetRestoresTheGridAndTheBudget) {
    load(20);
    EXPECT_EQ(movesLeft.load(), 12);
    // Cell 476 is the level's start. Walling it over and moving the block to 450 shows that the
    // reset takes both from the stored grid, not from the board.
    board[476] = tile::Wall;
    board[cellAt(20, 15)] = tile::OccupiedIce;
    movesLeft = 3;
    playerCell = 450;
    resetLevel();
    clock.settle();
    waitForLoadLevel();
    EXPECT_TRUE(boardMatches(20));
    EXPECT_EQ(movesLeft.load(), 12);
    EXPECT_EQ(playerCell.load(), 476);
    EXPECT_EQ(levelNameText, levelName(Language::French, 20));
}

TEST_F(LevelFlow, ResetIsIgnoredWhileMovesAreHeldOrTheFadeRuns) {
    load(3);
    // This wall serves as a marker: a reset that went through would copy the stored grid over it.
    board[cellAt(12, 8)] = tile::Wall;
    movesEnabled = false;  // a boost's wait, or the selection
    resetLevel();
    // No load is expected, but one started by mistake could otherwise write to the board after the
    // check.
    waitForLoadLevel();
    EXPECT_EQ(board[cellAt(12, 8)].load(), tile::Wall);

    // Moves are allowed again, so from here on only the fade can hold the reset back.
    movesEnabled = true;
    requestSkip();
    EXPECT_EQ(completionStep(), CompletionOutcome::Fading);
    resetLevel();
    waitForLoadLevel();
    EXPECT_EQ(board[cellAt(12, 8)].load(), tile::Wall);
    // The name went blank when the fade began; a reset would have set it again.
    EXPECT_EQ(levelNameText, "");
}

TEST_F(LevelFlow, FadeTakesNineFramesThenTheNextLevelLoads) {
    load(0);
    fillBoard(tile::Wall);  // every floor visited
    std::vector<int> alphas;
    std::vector<CompletionOutcome> outcomes;
    do {
        outcomes.push_back(completionStep());
        alphas.push_back(completionFadeAlpha);
    } while (outcomes.back() == CompletionOutcome::Fading);
    clock.settle();
    waitForLoadLevel();

    // Alpha grows by 30 a frame for eight frames, up to 240. The ninth call sets it back to 0 and
    // moves to the next level.
    EXPECT_EQ(alphas, (std::vector<int>{30, 60, 90, 120, 150, 180, 210, 240, 0}));
    EXPECT_EQ(outcomes.size(), 9u);
    EXPECT_EQ(outcomes.back(), CompletionOutcome::NextLevel);
    EXPECT_EQ(currentLevel.load(), 1);
    EXPECT_EQ(progress.load(), 1);
    EXPECT_TRUE(movesEnabled.load());
    EXPECT_TRUE(boardMatches(1));
    EXPECT_EQ(levelNameText, levelName(Language::French, 1));
    EXPECT_EQ(completionStep(), CompletionOutcome::None);  // a fresh level needs visits
}

TEST_F(LevelFlow, FinishingAnEarlierLevelKeepsAHigherProgress) {
    load(5);
    // Progress only rises: finishing level 5 would bring it to 6, which is below 9, so it stays.
    progress = 9;
    requestSkip();
    EXPECT_EQ(runCompletion().back(), CompletionOutcome::NextLevel);
    EXPECT_EQ(progress.load(), 9);
    EXPECT_EQ(currentLevel.load(), 6);
    EXPECT_FALSE(skipRequested.load());
    EXPECT_TRUE(boardMatches(6));
}

TEST_F(LevelFlow, FinishingTheLastLevelEmptiesTheBoardAndShowsTheMenu) {
    load(29);
    progress = 28;
    requestSkip();
    EXPECT_EQ(runCompletion().back(), CompletionOutcome::GameOver);
    EXPECT_TRUE(std::all_of(board.begin(), board.end(),
                            [](const auto& cell) { return cell.load() == tile::Background; }));
    EXPECT_EQ(currentLevel.load(), -1);
    // There is no level 30 to move to, so progress stops at the last index and progressIsHighest
    // marks the end.
    EXPECT_EQ(progress.load(), 29);
    EXPECT_TRUE(progressIsHighest.load());
    EXPECT_EQ(playerCell.load(), 0);
    EXPECT_FALSE(movesEnabled.load());
    EXPECT_FALSE(skipRequested.load());
    // The emptied board has nothing left to visit, but with no current level it must not start
    // another fade.
    EXPECT_EQ(completionStep(), CompletionOutcome::None);
}

TEST_F(LevelFlow, ASkipInTheSelectionNeverMovesPastTheLastLevel) {
    load(29);
    selectionOpen = true;
    movesEnabled = false;
    requestSkip();
    // The request is used up without a fade. Left pending, it could act on the level previewed
    // next.
    EXPECT_EQ(completionStep(), CompletionOutcome::None);
    EXPECT_FALSE(skipRequested.load());
    EXPECT_EQ(currentLevel.load(), 29);
    EXPECT_EQ(completionFadeAlpha, 0);
    EXPECT_TRUE(boardMatches(29));

    load(12);  // further down, the preview moves on like a finished level
    requestSkip();
    EXPECT_EQ(runCompletion().back(), CompletionOutcome::NextLevel);
    EXPECT_EQ(currentLevel.load(), 13);
    EXPECT_TRUE(selectionOpen.load());
}

TEST_F(LevelFlow, OnlyAFullyCopiedBoardWithNothingLeftToVisitIsFinished) {
    load(9);
    EXPECT_FALSE(isLevelFinished());
    fillBoard(tile::Wall);
    // Crumbling codes count downwards from first to last, and at each stage the cell still needs a
    // visit.
    for (int32_t crumbling = tile::CrumblingFirst; crumbling >= tile::CrumblingLast; --crumbling) {
        board[200] = crumbling;
        EXPECT_FALSE(isLevelFinished()) << "crumbling code " << crumbling;
    }
    board[200] = tile::Wall;
    board[201] = tile::OccupiedMulti2;  // the block's own cell needs nothing more
    // Neither an endless floor nor a key left lying keeps a level from being finished.
    board[202] = tile::EndlessFloor;
    board[203] = tile::KeyA;
    EXPECT_TRUE(isLevelFinished());

    // The board holds nothing to visit, but a load is still copying the next grid.
    levelLoading = true;
    EXPECT_EQ(completionStep(), CompletionOutcome::None);
    // The board is the same as before, so the flag alone was holding the fade back.
    levelLoading = false;
    EXPECT_EQ(completionStep(), CompletionOutcome::Fading);
}


TEST_F(LevelFlow, ALoadAndARestartSetTheMovesMadeBackToZero) {
    load(20);
    setMovesMade(7);
    resetLevel();
    clock.settle();
    waitForLoadLevel();
    EXPECT_EQ(movesMade(), 0);
    // The reset has already cleared the count, so it needs a new value for the load to clear.
    setMovesMade(3);
    load(4);
    EXPECT_EQ(movesMade(), 0);
}

// The records learn of a level once, at the first frame of its fade, and only of a level
// really finished on its own board.
TEST_F(LevelFlow, OnlyAFinishedLoadedLevelIsReportedAsFinished) {
    struct Case {
        const char* why;
        bool loaded;      // the level was loaded, not resumed on the empty board
        bool visited;     // every cell that needs a visit had it
        bool skipped;
        std::vector<int32_t> reported;
    };
    const Case cases[] = {
        {"finished", true, true, false, {6}},
        {"finished, then K during the fade", true, true, true, {6}},
        {"skipped with K", true, false, true, {}},
        {"resumed on the empty board", false, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one fixture object, so the state is reset by hand between them.
        SetUp();
        std::vector<int32_t> reported;
        onLevelFinished = [&reported](int32_t level) { reported.push_back(level); };
        if (c.loaded) {
            load(6);
        } else {
            // The last level loaded stays 1 while currentLevel says 6, so the finish seen on this
            // board is not level 6's and goes unreported.
            load(1);
            // Continue under a saved progress: the board is empty, not level 6's.
            currentLevel = 6;
            fillBoard(tile::Background);
        }
        if (c.visited) fillBoard(tile::Wall);
        // Without visits, the skip has to come first, as nothing else would start the fade. With
        // visits it comes after the first frame, when the finish is already reported, and must
        // neither withdraw nor repeat it.
        if (c.skipped && !c.visited) requestSkip();
        EXPECT_EQ(completionStep(), CompletionOutcome::Fading);
        if (c.skipped && c.visited) requestSkip();
        runCompletion();
        EXPECT_EQ(reported, c.reported);
    }
}

} // namespace
} // namespace velmora
