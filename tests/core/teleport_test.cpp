#include "support/board_fixture.h"

#include "core/time/events.h"
#include "core/game_state.h"
#include "core/move/moves.h"
#include "core/move/teleport_pairs.h"
#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::codeAt;
using testing::layBoard;

using TeleportTest = testing::EngineTest;

TEST_F(TeleportTest, CarriesTheBlockPastThePairedExit) {
    struct Case {
        const char* why;
        TeleportPairs pairs;
        int column, row;
        int32_t landed;
        int jumps;
    };
    const Case cases[] = {
        {"one pair", {{cellAt(2, 1)}, {cellAt(1, 3)}}, 2, 3, tile::OccupiedFloor, 1},
        {"unlisted teleporter", {{cellAt(3, 3)}, {cellAt(1, 3)}}, 1, 1, tile::OccupiedFloor, 0},
        {"onward cell a wall", {{cellAt(2, 1)}, {cellAt(3, 3)}}, 4, 3, tile::OccupiedFloor, 1},
        {"a later pair matches again",
         {{cellAt(2, 1), cellAt(3, 3)}, {cellAt(1, 3), cellAt(6, 3)}}, 7, 3, tile::OccupiedFloor,
         2},
        {"onward cell off the board", {{cellAt(2, 1)}, {cellAt(kColumns - 1, 5)}}, 1, 1,
         tile::OccupiedFloor, 0},
    };
    for (const auto& c : cases) {
        resetGameState();
        layBoard({
            "#########",
            "#ST######",
            "#########",
            "#ToT##To#",
            "#########",
        });
        movesLeft = 4;
        activeTeleportPairs = &c.pairs;
        int flashes = 0;
        onTeleportFlash = [&flashes] { ++flashes; };
        press(Direction::Right);
        SCOPED_TRACE(c.why);
        EXPECT_EQ(playerCell.load(), cellAt(c.column, c.row));
        EXPECT_EQ(playerBlockX.load(), c.column * kTileSize + 1);
        EXPECT_EQ(codeAt(c.column, c.row), c.landed);
        EXPECT_EQ(codeAt(1, 1), c.jumps > 0 ? tile::CrumblingFirst : tile::OccupiedFloor);
        EXPECT_EQ(settleSlot.load(), c.jumps);
        EXPECT_EQ(flashes, 1);
        EXPECT_EQ(movesLeft.load(), 4);  // a teleport is not a move
        EXPECT_TRUE(gatePhase.load());
    }
}

TEST_F(TeleportTest, LandingOnIceSlidesOn) {
    layBoard({
        "######",
        "#ST###",
        "######",
        "#Tiio#",
        "######",
    });
    const TeleportPairs pairs{{cellAt(2, 1)}, {cellAt(1, 3)}};
    activeTeleportPairs = &pairs;
    press(Direction::Right);
    EXPECT_EQ(playerCell.load(), cellAt(4, 3));
    EXPECT_EQ(codeAt(4, 3), tile::OccupiedFloor);
    EXPECT_EQ(codeAt(3, 3), tile::IceTrailFirst);
}

// A pair whose exit lies right behind the block carries it back onto the cell it has just
// left. The settle run of that cell marks it first (the gate gets its code back), and the
// landing then gives it its occupied form again: the block never stands on a bare gate,
// which the next tick would close under it. Repeated: the engine once raced here.
TEST_F(TeleportTest, BackOntoTheCellJustLeftItTakesItsOccupiedForm) {
    const TeleportPairs pairs{{cellAt(1, 1)}, {cellAt(3, 1)}};
    for (int round = 0; round < 20; ++round) {
        resetGameState();
        layBoard({"#####", "#TGS#", "#####"});
        activeTeleportPairs = &pairs;
        press(Direction::Left);
        ASSERT_EQ(codeAt(2, 1), tile::OccupiedGate);
        press(Direction::Left);
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(playerCell.load(), cellAt(2, 1));
        EXPECT_EQ(codeAt(2, 1), tile::OccupiedGate);
        EXPECT_EQ(settleSlot.load(), 2);
    }
}

} // namespace
} // namespace velmora
