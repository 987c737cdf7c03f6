#include "support/board_fixture.h"

#include "core/time/events.h"
#include "core/game_state.h"
#include "core/move/moves.h"
#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::codeAt;
using testing::layBoard;

using SlideTest = testing::EngineTest;

TEST_F(SlideTest, OverTwoIceCellsOntoAFloor) {
    layBoard({"#######", "#Siiio#", "#######"});
    movesLeft = 3;
    requestMove(Direction::Right);
    clock.settle();
    EXPECT_EQ(playerCell.load(), cellAt(2, 1));  // on the first ice until the slide starts
    clock.advance(1);
    EXPECT_EQ(playerCell.load(), cellAt(5, 1));
    EXPECT_EQ(playerBlockX.load(), 5 * kTileSize + 1);
    EXPECT_EQ(codeAt(5, 1), tile::OccupiedFloor);
    EXPECT_EQ(codeAt(4, 1), tile::IceTrailFirst);
    EXPECT_EQ(codeAt(3, 1), tile::IceTrailFirst);
    EXPECT_EQ(codeAt(2, 1), tile::CrumblingFirst);  // the start of the slide crumbles
    EXPECT_EQ(codeAt(1, 1), tile::OccupiedFloor);   // the cell stepped off is not settled
    EXPECT_EQ(movesLeft.load(), 2);
    EXPECT_FALSE(gatePhase.load());
    clock.advance(100);
    EXPECT_EQ(codeAt(4, 1), tile::IceTrailFirst);
}

TEST_F(SlideTest, BlockedAtOnceLeavesTheBlockOnTheIce) {
    layBoard({"####", "#Si#", "####"});
    press(Direction::Right);
    EXPECT_EQ(playerCell.load(), cellAt(2, 1));
    EXPECT_EQ(codeAt(2, 1), tile::IceTrailFirst);
    EXPECT_EQ(codeAt(3, 1), tile::Wall);
}

// Where the slide stops, by what that cell holds, and the last ice cell passed right after
// the slide; the settle sweep frees it later. Only the rightward slide frees it at once.
TEST_F(SlideTest, LandingsOnGatesMultiFloorsAndKeys) {
    struct Case {
        const char* row;
        Direction d;
        int stop, lastPassed, slideStart;
        int32_t landed, lastPassedAtOnce;
    };
    const Case cases[] = {
        {"#GiiS#", Direction::Left, 1, 2, 3, tile::OccupiedGate, tile::OccupiedIce},
        {"#SiiG#", Direction::Right, 4, 3, 2, tile::OccupiedGate, tile::IceTrailFirst},
        {"#riiS#", Direction::Left, 1, 2, 3, tile::OccupiedMulti4, tile::OccupiedIce},
        {"#LiiS#", Direction::Left, 1, 2, 3, tile::OccupiedFloor, tile::OccupiedIce},
        {"#SiiL#", Direction::Right, 4, 3, 2, tile::OccupiedFloor, tile::IceTrailFirst},
    };
    for (const auto& c : cases) {
        resetGameState();
        layBoard({"######", c.row, "######"});
        const uint32_t pickups = pickupCount.load();
        press(c.d, 1);
        SCOPED_TRACE(c.row);
        EXPECT_EQ(playerCell.load(), cellAt(c.stop, 1));
        EXPECT_EQ(codeAt(c.stop, 1), c.landed);
        EXPECT_EQ(codeAt(c.lastPassed, 1), c.lastPassedAtOnce);
        EXPECT_EQ(codeAt(c.slideStart, 1), tile::CrumblingFirst);
        const bool key = std::string(c.row).find('L') != std::string::npos;
        EXPECT_EQ(keyTakenB.load(), key);
        EXPECT_EQ(pickupCount.load() - pickups, key ? 1u : 0u);
        clock.advance(100);
        EXPECT_EQ(codeAt(c.lastPassed, 1), tile::IceTrailFirst);
        EXPECT_EQ(codeAt(c.stop, 1), c.landed);  // the block still stands there
    }
}

TEST_F(SlideTest, OntoAnArrowHandsOverToItsBoost) {
    layBoard({
        "#####",
        "###o#",
        "###o#",
        "#Si^#",
        "#####",
    });
    press(Direction::Right, 1);
    EXPECT_EQ(playerCell.load(), cellAt(3, 3));
    EXPECT_FALSE(movesEnabled.load());
    EXPECT_EQ(codeAt(2, 3), tile::IceTrailFirst);
    clock.advance(500);
    EXPECT_TRUE(movesEnabled.load());
    EXPECT_EQ(playerCell.load(), cellAt(3, 1));
    EXPECT_EQ(codeAt(3, 1), tile::OccupiedFloor);
    EXPECT_EQ(codeAt(3, 2), tile::CrumblingFirst);
    EXPECT_EQ(codeAt(3, 3), tile::CrumblingFirst);
    EXPECT_EQ(codeAt(1, 3), tile::OccupiedFloor);
    clock.advance(70);
    // After the boost the cell behind the ice turns to ice; the ice itself stays.
    EXPECT_EQ(codeAt(1, 3), tile::IceTrailFirst);
    EXPECT_EQ(codeAt(2, 3), tile::IceTrailFirst);
    EXPECT_EQ(codeAt(3, 1), tile::CrumblingFirst);
}

// The gate tick of the move turns the ice gates before the slide looks at them: open
// (phase 1) the slide passes, closed (phase 0) it stops in front.
TEST_F(SlideTest, SeesTheIceGatesOfItsOwnMoveAlreadyTurned) {
    struct Case { bool phase; int stop; int32_t gateAfter; };
    const Case cases[] = {
        {true, 4, tile::IceTrailFirst},
        {false, 2, tile::IceGateA},
    };
    for (const auto& c : cases) {
        resetGameState();
        layBoard({"######", "#SiAo#", "######"});
        gatePhase = c.phase;
        press(Direction::Right);
        SCOPED_TRACE(c.phase ? "opening" : "closing");
        EXPECT_EQ(playerCell.load(), cellAt(c.stop, 1));
        EXPECT_EQ(codeAt(3, 1), c.gateAfter);
    }
}

TEST_F(SlideTest, PassesOpenIceGatesUnchangedAndStopsOnTheLast) {
    layBoard({"######", "#SiBB#", "######"});
    press(Direction::Right, 1);
    EXPECT_EQ(playerCell.load(), cellAt(4, 1));
    EXPECT_EQ(codeAt(3, 1), tile::IceGateB);
    EXPECT_EQ(codeAt(4, 1), tile::OccupiedIceGate);
}

TEST_F(SlideTest, StopsAtAnOpenEdgeOfTheBoard) {
    layBoard({"Sii"}, kColumns - 3, 0);
    press(Direction::Right);
    EXPECT_EQ(playerCell.load(), cellAt(kColumns - 1, 0));
    EXPECT_EQ(codeAt(kColumns - 1, 0), tile::OccupiedIce);
    EXPECT_EQ(codeAt(0, 1), tile::Background);
}

} // namespace
} // namespace velmora
