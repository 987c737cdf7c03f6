// Workers still busy when the level on the board changes: a boost waiting its half second,
// a slide about to scan the ice, a settle run in its pause. Each belongs to the level it
// was started on and must leave the next level's board alone.
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"
#include "player/progress.h"

#include "core/board.h"
#include "core/game_state.h"
#include "core/move/moves.h"
#include "core/tiles/tile_codes.h"
#include "support/board_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace velmora {
namespace {

using testing::layBoard;

// A corner that is Background in every level; an occupied form put there stands for a cell
// only the new level's own settle runs may give back.
constexpr int kProbeCell = 0;

class LevelChange : public testing::EngineTest {
protected:
    LevelChange() {
        completionFadeAlpha = 0;
        levelLoading = false;
    }
    ~LevelChange() override { waitForLoadLevel(); }

    void finishLoad() {
        clock.settle();
        waitForLoadLevel();
    }
    void runCompletionToTheNextLevel() {
        for (int frame = 0; frame < 20 && completionStep() == CompletionOutcome::Fading; ++frame) {}
        finishLoad();
    }

    std::array<int32_t, kCellCount> boardNow() const {
        std::array<int32_t, kCellCount> cells{};
        for (int cell = 0; cell < kCellCount; ++cell) cells[static_cast<size_t>(cell)] = board[cell].load();
        return cells;
    }
};

int startCellOf(int level) {
    const LevelGrid& stored = grid(level);
    for (int cell = 0; cell < kCellCount; ++cell)
        if (stored[static_cast<size_t>(cell)] - 1 == tile::OccupiedFloor) return cell;
    return -1;
}

// The step onto the last arrow finishes the level at once; the fade is shorter than the
// boost's wait, so the next level is on the board when the wait runs out.
TEST_F(LevelChange, BoostWaitingWhenItsLevelIsWonLeavesTheNextLevelAlone) {
    currentLevel = 3;
    layBoard({"#S>#"}, 1, 1);  // only the arrow is left to visit
    requestMove(Direction::Right);
    clock.settle();
    ASSERT_TRUE(isLevelFinished());

    runCompletionToTheNextLevel();
    ASSERT_EQ(currentLevel.load(), 4);
    const auto loaded = boardNow();
    clock.advance(1000);

    EXPECT_EQ(boardNow(), loaded);
    EXPECT_EQ(playerCell.load(), startCellOf(4));
    EXPECT_EQ(playerBlockX.load(), columnOf(startCellOf(4)) * kTileSize + 1);
    EXPECT_TRUE(movesEnabled.load());
}

// Every worker a move leaves pending, against every way the level on the board can change
// under it (a boost holds R and Escape off, so only a skip can come during its wait).
TEST_F(LevelChange, PendingWorkersEndWithoutWritingOnTheLevelThatFollows) {
    enum class Change { Skip, Reset, EndOfGame };
    constexpr const char* kChangeNames[] = {"a skip", "a reset", "the end of the game"};
    struct Case {
        const char* pending;
        const char* row;
        Change change;
    };
    const Case cases[] = {
        {"a slide over ice", "#Sii#", Change::Skip},
        {"a slide over ice", "#Sii#", Change::Reset},
        {"a slide over ice", "#Sii#", Change::EndOfGame},
        {"a settle run", "#So#", Change::Skip},
        {"a settle run", "#So#", Change::Reset},
        {"a settle run", "#So#", Change::EndOfGame},
        {"a boost", "#S>oo#", Change::Skip},
        {"a boost", "#S>oo#", Change::EndOfGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pending) + " pending at " +
                     kChangeNames[static_cast<size_t>(c.change)]);
        resetGameState();
        currentLevel = c.change == Change::EndOfGame ? kLevelCount - 1 : 7;
        layBoard({c.row}, 1, 1);
        requestMove(Direction::Right);
        clock.settle();

        if (c.change == Change::Reset) {
            resetLevel();
            finishLoad();
        } else {
            requestSkip();
            runCompletionToTheNextLevel();
        }
        board[kProbeCell] = tile::OccupiedEndless;
        const auto changed = boardNow();
        const int block = playerCell.load();
        clock.advance(2000);

        EXPECT_EQ(boardNow(), changed);
        EXPECT_EQ(playerCell.load(), block);
    }
}

// Escape keeps the level on the board (Continue plays on with it), so its workers finish
// there; the level picked next in the selection is a new one and they leave it alone.
TEST_F(LevelChange, EscapeKeepsTheLevelUntilAnotherIsLoaded) {
    currentLevel = 5;
    progress = 5;
    layBoard({"#Siio#"}, 1, 1);
    requestMove(Direction::Right);
    clock.settle();
    ASSERT_TRUE(leaveLevel());
    clock.advance(10);
    EXPECT_EQ(playerCell.load(), cellAt(5, 1)) << "the slide ends on the kept board";

    continueGame();
    layBoard({"#So#"}, 1, 3);
    requestMove(Direction::Right);
    clock.settle();
    ASSERT_TRUE(leaveLevel());
    startNewGame();  // with progress: the selection, which loads its preview
    finishLoad();
    board[kProbeCell] = tile::OccupiedEndless;
    const auto preview = boardNow();
    clock.advance(1000);
    EXPECT_EQ(boardNow(), preview);
}

} // namespace
} // namespace velmora
