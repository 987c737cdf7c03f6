/*
 * Plays moves on small boards drawn as text and reads back the cells, counters and flags they
 * leave: keys open doors, counted moves turn gates, and a budget limits moves. Board, budget, gate
 * phase and taken keys are shared game state, so a board is laid and a budget set before the first
 * press, and a loop that lays a new board per case resets the state first.
 */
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
using testing::readRow;

using DoorsAndGatesTest = testing::EngineTest;

constexpr Direction L = Direction::Left;
constexpr Direction R = Direction::Right;
constexpr Direction D = Direction::Down;

// Row 3 holds door pieces of all three letters: A (D E F), B (H I), C (N).
TEST_F(DoorsAndGatesTest, KeysOpenTheDoorsOfTheirLetterOnly) {
    struct Case {
        const char* why;
        std::string row;
        int keyColumn;
        int32_t keyAfter;
        std::string doorsAfter;
        bool a, b, c;
    };
    // The key's cell ends as occupied floor where the block stops on it, but as crumbling floor
    // where a boost carries the block over it and on.
    const Case cases[] = {
        {"step onto KeyA", "#SK#", 2, tile::OccupiedFloor, "#oooHIN#", true, false, false},
        {"slide onto KeyB", "#SiL#", 3, tile::OccupiedFloor, "#DEFooN#", false, true, false},
        {"boost across KeyC", "#S>Mo#", 3, tile::CrumblingFirst, "#DEFHIo#", false, false, true},
    };
    for (const auto& c : cases) {
        resetGameState();
        layBoard({c.row}, 0, 1);
        layBoard({"#DEFHIN#"}, 0, 3);
        const uint32_t pickups = pickupCount.load();
        // 600 ms outlasts the half-second wait of a boost, so the third case has also finished
        // before the rows are read.
        press(R, 600);
        SCOPED_TRACE(c.why);
        EXPECT_EQ(codeAt(c.keyColumn, 1), c.keyAfter);
        EXPECT_EQ(readRow(0, 3, 8), c.doorsAfter);
        EXPECT_EQ(keyTakenA.load(), c.a);
        EXPECT_EQ(keyTakenB.load(), c.b);
        EXPECT_EQ(keyTakenC.load(), c.c);
        EXPECT_EQ(pickupCount.load() - pickups, 1u);
    }
}

TEST_F(DoorsAndGatesTest, ASecondKeyOfAnOpenLetterOnlyPlaysThePickupAgain) {
    layBoard({"#SKK#"}, 0, 1);
    layBoard({"#DH#"}, 0, 3);
    const uint32_t pickups = pickupCount.load();
    press(R);
    press(R);
    EXPECT_EQ(readRow(0, 3, 4), "#oH#");
    EXPECT_EQ(pickupCount.load() - pickups, 2u);
}

// Gates flip with every counted move; a gate under the block keeps its occupied form and
// falls back into step with the others on the move that leaves it, opening or closing.
TEST_F(DoorsAndGatesTest, GatesTurnWithEveryCountedMoveAroundTheBlock) {
    layBoard({"#SGoogo#"}, 0, 1);
    layBoard({"#gAB#"}, 0, 3);
    movesLeft = 10;
    struct Move { int32_t firstGate, secondGate; std::string others; int32_t left; };
    // Gates take their form from the shared phase instead of each flipping its own: in #gAB# the
    // first move turns A to B but leaves B as it is, and from then on both agree. The block can
    // enter the second gate on move 4 because move 3 opened it.
    const Move moves[] = {
        {tile::OccupiedGate, tile::GateOpen, "#GBB#", 9},
        {tile::GateClosed, tile::GateClosed, "#gAA#", 8},  // leaves the gate as they close
        {tile::GateOpen, tile::GateOpen, "#GBB#", 7},
        {tile::GateClosed, tile::OccupiedGate, "#gAA#", 6},
        {tile::GateOpen, tile::GateOpen, "#GBB#", 5},
    };
    for (size_t i = 0; i < std::size(moves); ++i) {
        press(R);
        SCOPED_TRACE("move " + std::to_string(i + 1));
        EXPECT_EQ(playerCell.load(), cellAt(static_cast<int>(i) + 2, 1));
        EXPECT_EQ(codeAt(2, 1), moves[i].firstGate);
        EXPECT_EQ(codeAt(5, 1), moves[i].secondGate);
        EXPECT_EQ(readRow(0, 3, 5), moves[i].others);
        EXPECT_EQ(movesLeft.load(), moves[i].left);
        EXPECT_EQ(gatePhase.load(), i % 2 == 1);
    }
}

TEST_F(DoorsAndGatesTest, BudgetCountsOnlyStepsAndRefusesEveryMoveAtZero) {
    layBoard({
        "#######",
        "#SoTTo#",
        "####oo#",
        "#######",
    });
    // Joins the two T cells: the block goes in at column 3, out at 4 and ends on 5, at no cost to
    // the budget. The game reaches pairs through a pointer, so it must outlive the presses below.
    const TeleportPairs pairs{{cellAt(3, 1)}, {cellAt(4, 1)}};
    activeTeleportPairs = &pairs;
    movesLeft = 2;
    struct Move { const char* why; Direction d; int column, row; int32_t left; bool phase; };
    const Move moves[] = {
        {"a step", R, 2, 1, 1, false},
        {"a teleport", R, 5, 1, 1, false},
        {"a key against the wall", R, 5, 1, 1, false},
        {"the last step", D, 5, 2, 0, true},
        {"refused", L, 5, 2, 0, true},
    };
    for (const auto& m : moves) {
        press(m.d);
        SCOPED_TRACE(m.why);
        EXPECT_EQ(playerCell.load(), cellAt(m.column, m.row));
        EXPECT_EQ(movesLeft.load(), m.left);
        EXPECT_EQ(gatePhase.load(), m.phase);
    }
    // The cell to the left was free floor, so the last move was refused for the empty budget
    // alone.
    EXPECT_EQ(codeAt(4, 2), tile::Floor);
}

// -1 stands for no limit, so a counted step must not take one off: two steps would otherwise leave
// -3.
TEST_F(DoorsAndGatesTest, UnlimitedBudgetStaysUnlimited) {
    layBoard({"#Soo#"}, 0, 1);
    press(R);
    press(R);
    EXPECT_EQ(movesLeft.load(), -1);
}

} // namespace
} // namespace velmora
