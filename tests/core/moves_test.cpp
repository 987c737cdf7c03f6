/*
 * Presses keys on the engine and reads the outcome from its global state: board codes, the block's
 * cell, the budget and the gate phase. Time moves only as far as a test advances the clock,
 * directly or through the delay given to press(). That state outlives a single press, so loops
 * over separate cases reset it and lay a new board each time, while loops over steps build on the
 * board the previous step left.
 */
#include "support/board_fixture.h"

#include "core/time/cool_down.h"
#include "core/game_state.h"
#include "core/move/moves.h"
#include "core/time/rule_workers.h"
#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::codeAt;
using testing::layBoard;
using testing::readRow;

using MoveTest = testing::EngineTest;

constexpr Direction L = Direction::Left;
constexpr Direction U = Direction::Up;
constexpr Direction R = Direction::Right;
constexpr Direction D = Direction::Down;

// The letters must stand in the order of the Direction values, since d is the index into them. The
// order within sides does not matter.
bool listsDirection(const std::string& sides, Direction d) {
    const char letter[] = {'L', 'U', 'R', 'D'};
    return sides.find(letter[static_cast<int>(d)]) != std::string::npos;
}

TEST_F(MoveTest, OneWayFloorsAdmitExactlyTheirListedDirections) {
    struct Case { int32_t code; std::string sides; };
    const Case cases[] = {
        {36, "D"},  {37, "U"},  {38, "L"},  {39, "R"},   {40, "DL"},  {41, "UL"},  {42, "UR"},
        {43, "DR"}, {44, "RL"}, {45, "DU"}, {46, "URL"}, {47, "DUR"}, {48, "DRL"}, {49, "DUL"},
    };
    const int start = cellAt(2, 2);
    for (const auto& c : cases) {
        for (Direction d : kDirections) {
            resetGameState();
            layBoard({"#####", "#ooo#", "#oSo#", "#ooo#", "#####"});
            const int target = start + offsetOf(d);
            // Placed after the layout, so just the cell the key aims at is one-way. With code 40,
            // "DL", Down and Left enter it; Up and Right leave both cells unchanged.
            board[target].store(c.code);
            press(d);
            const bool admitted = listsDirection(c.sides, d);
            SCOPED_TRACE("code " + std::to_string(c.code) + " direction " +
                         std::to_string(static_cast<int>(d)));
            EXPECT_EQ(playerCell.load(), admitted ? target : start);
            EXPECT_EQ(board[target].load(), admitted ? tile::OccupiedFloor : c.code);
            EXPECT_EQ(board[start].load(), admitted ? tile::CrumblingFirst : tile::OccupiedFloor);
        }
    }
}

TEST_F(MoveTest, StepsLandInTheOccupiedFormAndCountOneMove) {
    struct Case { char symbol; int32_t landed; };
    // Floors that can be visited again and gates keep a form of their own under the block; a key,
    // a one-way floor and a plain floor all become OccupiedFloor.
    const Case cases[] = {
        {'o', tile::OccupiedFloor}, {'x', tile::OccupiedEndless}, {'G', tile::OccupiedGate},
        {'K', tile::OccupiedFloor}, {'p', tile::OccupiedMulti2},  {'q', tile::OccupiedMulti3},
        {'r', tile::OccupiedMulti4}, {'b', tile::OccupiedFloor},
    };
    for (const auto& c : cases) {
        resetGameState();
        movesLeft = 5;
        layBoard({"####", "#oS#", "####"});
        board[cellAt(1, 1)].store(testing::fixtureCode(c.symbol));
        press(L);
        SCOPED_TRACE(std::string("symbol ") + c.symbol);
        EXPECT_EQ(playerCell.load(), cellAt(1, 1));
        EXPECT_EQ(codeAt(1, 1), c.landed);
        EXPECT_EQ(codeAt(2, 1), tile::CrumblingFirst);
        // The block's position follows from its cell: column or row times the tile size, plus 1.
        EXPECT_EQ(playerBlockX.load(), 1 * kTileSize + 1);
        EXPECT_EQ(playerBlockY.load(), 1 * kTileSize + 1);
        EXPECT_EQ(movesLeft.load(), 4);
    }
}

TEST_F(MoveTest, BlockedKeyKeepsTheBlockAndRewritesItsOwnCell) {
    struct Case { int32_t own, target, ownAfter; };
    // A blocked key still rewrites the cell under the block. Occupied endless floor and ice stay
    // as they are, while 3 and Wall turn into OccupiedFloor.
    const Case cases[] = {
        {tile::OccupiedFloor, tile::Wall, tile::OccupiedFloor},
        {3, tile::Wall, tile::OccupiedFloor},
        {tile::Wall, tile::AltWall, tile::OccupiedFloor},
        {tile::OccupiedEndless, tile::Background, tile::OccupiedEndless},
        {tile::OccupiedIce, tile::GateClosed, tile::OccupiedIce},
        {tile::OccupiedFloor, tile::DoorAFirst, tile::OccupiedFloor},
        {tile::OccupiedFloor, 2, tile::OccupiedFloor},
        {tile::OccupiedFloor, tile::OccupiedEndless, tile::OccupiedFloor},
        {tile::OccupiedFloor, tile::IceGateB, tile::OccupiedFloor},
        {tile::OccupiedFloor, 37, tile::OccupiedFloor},  // one-way floor entered only upwards
    };
    for (const auto& c : cases) {
        resetGameState();
        movesLeft = 5;
        layBoard({"####", "#oS#", "####"});
        board[cellAt(2, 1)].store(c.own);
        board[cellAt(2, 2)].store(c.target);
        press(D);
        SCOPED_TRACE("own " + std::to_string(c.own) + " target " + std::to_string(c.target));
        EXPECT_EQ(playerCell.load(), cellAt(2, 1));
        EXPECT_EQ(codeAt(2, 1), c.ownAfter);
        EXPECT_EQ(codeAt(2, 2), c.target);
        EXPECT_EQ(movesLeft.load(), 5);
        // The phase is still true, so the blocked key caused no gate tick, just as it used no
        // move.
        EXPECT_TRUE(gatePhase.load());
    }
}

TEST_F(MoveTest, GuardRefusesEveryMoveWithoutTouchingTheBoard) {
    struct Case { const char* why; int32_t movesLeft; bool enabled; int column, row; Direction d; };
    const Case cases[] = {
        {"no move left", 0, true, 2, 1, L},
        {"moves disabled", -1, false, 2, 1, L},
        {"above the top row", -1, true, 2, 0, U},
        {"below the bottom row", -1, true, 2, kRows - 1, D},
        {"before the first cell", -1, true, 0, 0, L},
    };
    for (const auto& c : cases) {
        resetGameState();
        const int block = cellAt(c.column, c.row);
        // Floor on the neighbours leaves the guard as the only thing that can refuse the key. The
        // check skips neighbours that do not exist, as in the edge cases.
        for (Direction around : kDirections)
            if (neighbourOf(block, around) >= 0) board[neighbourOf(block, around)].store(tile::Floor);
        board[block].store(3);  // a crumbling cell under the block would become 30 on any move
        playerCell = block;
        movesLeft = c.movesLeft;
        movesEnabled = c.enabled;
        press(c.d);
        SCOPED_TRACE(c.why);
        EXPECT_EQ(playerCell.load(), block);
        EXPECT_EQ(board[block].load(), 3);
        EXPECT_EQ(movesLeft.load(), c.movesLeft);
        EXPECT_TRUE(gatePhase.load());
    }
}

// The step's own guard tests the index only: shipped levels are closed by walls, so this
// never shows in play, but the rule is kept as it stands.
TEST_F(MoveTest, StepRightFromTheLastColumnEntersTheNextRow) {
    // Cells are numbered row by row and Right adds 1, so the last cell of row 3 is followed by
    // column 0 of row 4.
    layBoard({"S"}, kColumns - 1, 3);
    layBoard({"o"}, 0, 4);
    press(R);
    EXPECT_EQ(playerCell.load(), cellAt(0, 4));
    EXPECT_EQ(codeAt(0, 4), tile::OccupiedFloor);
}

TEST_F(MoveTest, EndlessFloorComesBackEveryTimeTheBlockLeaves) {
    layBoard({"#####", "#Sxx#", "#####"});
    struct Step { Direction d; int32_t first, second; };
    // The codes are those of columns 2 and 3 after each key: the cell just left is endless again
    // at once, ready for the return in the third step.
    const Step steps[] = {
        {R, tile::OccupiedEndless, tile::EndlessFloor},
        {R, tile::EndlessFloor, tile::OccupiedEndless},
        {L, tile::OccupiedEndless, tile::EndlessFloor},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        press(steps[i].d);
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(codeAt(2, 1), steps[i].first);
        EXPECT_EQ(codeAt(3, 1), steps[i].second);
    }
}

TEST_F(MoveTest, MultiVisitFloorNeedsFourArrivals) {
    // The endless floors on both sides let the block go back and forth over column 3 without
    // running out of ground.
    layBoard({"######", "#Sxrx#", "######"});
    struct Step { Direction d; int32_t multi; };
    // Arrivals are steps 2, 4, 6 and 8. Each of the first three departures lowers the floor by
    // one, from 4 to 3, 2 and a plain Floor; the last leaves it crumbling.
    const Step steps[] = {
        {R, tile::MultiFloor4},    {R, tile::OccupiedMulti4}, {R, tile::MultiFloor3},
        {L, tile::OccupiedMulti3}, {L, tile::MultiFloor2},    {R, tile::OccupiedMulti2},
        {R, tile::Floor},          {L, tile::OccupiedFloor},  {L, tile::CrumblingFirst},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        press(steps[i].d);
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(codeAt(3, 1), steps[i].multi);
    }
}

// Steps 5 ms apart each start a settle run on the next of the 24 pool workers, so none
// waits for the 60 ms pause of an earlier one; the slot wraps after the 24th.
TEST_F(MoveTest, QuickStepsRotateThroughTheSettlePool) {
    layBoard({"#Sxx#"}, 0, 1);
    press(R, 5);
    // The first key and these 24 make 25 settle runs, so the slot ends at 1. The block alternates
    // between columns 3 and 2 and finishes on 2.
    for (int i = 0; i < 24; ++i) press(i % 2 == 0 ? R : L, 5);
    EXPECT_EQ(settleSlot.load(), 25 % 24);
    EXPECT_EQ(playerCell.load(), cellAt(2, 1));
    // Lets the pause of the last settle run pass before the board is read.
    clock.advance(60);
    // The '?' is the occupied endless floor under the block, so the next line checks its code
    // directly.
    EXPECT_EQ(readRow(0, 1, 5), "#5?x#");
    EXPECT_EQ(codeAt(2, 1), tile::OccupiedEndless);
}

TEST_F(MoveTest, CoolDownDropsKeysForFiftyMilliseconds) {
    startCoolDown();
    EXPECT_FALSE(inputReady.load());
    // Reads the flag one millisecond before the end and again exactly at it, which pins the moment
    // keys are accepted again.
    clock.advance(kCoolDownMs - 1);
    EXPECT_FALSE(inputReady.load());
    clock.advance(1);
    EXPECT_TRUE(inputReady.load());
}

} // namespace
} // namespace velmora
