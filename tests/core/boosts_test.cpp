#include "support/board_fixture.h"

#include "core/game_state.h"
#include "core/move/moves.h"
#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::codeAt;
using testing::layBoard;
using testing::readRow;

using BoostTest = testing::EngineTest;

// Each case is one row with Background above and below (which stops every run). The block
// steps right onto the arrow beside it; the row is read back once every boost has ended.
// The cell stepped off onto an arrow is not settled: it keeps 30.
TEST_F(BoostTest, RunsEndWhereTheRulesSay) {
    struct Case {
        const char* why;
        std::string before;
        int column;  // where the row starts
        std::string after;
        int end;     // the block's column at the end, within the row
        int boosts;
    };
    const Case cases[] = {
        {"into a wall at once", "#S>#", 0, "#S5#", 2, 1},
        {"in front of its own arrow", "#S>oo>o#", 0, "#S55S>o#", 4, 1},
        {"back from the opposite arrow", "#S>oo<#", 0, "#S5555#", 5, 2},
        {"over ice", "#S>ii#", 0, "#S5tw#", 4, 1},
        {"over multi-visit and endless floors", "#S>rpxo#", 0, "#S5qoxS#", 6, 1},
        {"ending on a multi-visit floor", "#S>or#", 0, "#S55S#", 4, 1},
        {"to the open edge of the board", "S>oo", kColumns - 4, "S55S", 3, 1},
    };
    for (const auto& c : cases) {
        resetGameState();
        layBoard({c.before}, c.column, 1);
        press(Direction::Right, 500 * c.boosts + 100);
        SCOPED_TRACE(c.why);
        EXPECT_EQ(readRow(c.column, 1, static_cast<int>(c.before.size())), c.after);
        EXPECT_EQ(playerCell.load(), cellAt(c.column + c.end, 1));
        EXPECT_EQ(playerBlockX.load(), (c.column + c.end) * kTileSize + 1);
        EXPECT_TRUE(movesEnabled.load());
    }
}

TEST_F(BoostTest, ChainsThroughArrowsEachAfterItsOwnWait) {
    layBoard({
        "######",
        "####o#",
        "####o#",
        "#S>o^#",
        "######",
    });
    press(Direction::Right, 1);
    EXPECT_EQ(playerCell.load(), cellAt(2, 3));
    EXPECT_FALSE(movesEnabled.load());
    requestMove(Direction::Left);  // refused while the boost waits
    clock.advance(498);
    EXPECT_EQ(playerCell.load(), cellAt(2, 3));
    EXPECT_EQ(codeAt(1, 3), tile::OccupiedFloor);

    clock.advance(1);
    EXPECT_EQ(playerCell.load(), cellAt(4, 3));  // redirected by the up arrow
    EXPECT_EQ(codeAt(2, 3), tile::CrumblingFirst);
    EXPECT_EQ(codeAt(3, 3), tile::CrumblingFirst);
    EXPECT_FALSE(movesEnabled.load());           // the second boost waits in turn

    clock.advance(499);
    EXPECT_EQ(playerCell.load(), cellAt(4, 3));
    clock.advance(1);
    EXPECT_EQ(playerCell.load(), cellAt(4, 1));
    EXPECT_EQ(codeAt(4, 1), tile::OccupiedFloor);
    EXPECT_EQ(codeAt(4, 2), tile::CrumblingFirst);
    EXPECT_EQ(codeAt(4, 3), tile::CrumblingFirst);
    EXPECT_TRUE(movesEnabled.load());
}

} // namespace
} // namespace velmora
