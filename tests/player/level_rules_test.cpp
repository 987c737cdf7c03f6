// The rules on the shipped levels: the engine, its workers and the level loader together,
// on the virtual clock.
#include "support/board_fixture.h"

#include "core/game_state.h"
#include "core/move/moves.h"
#include "core/tiles/tile_codes.h"
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::codeAt;

constexpr Direction L = Direction::Left;
constexpr Direction U = Direction::Up;
constexpr Direction R = Direction::Right;
constexpr Direction D = Direction::Down;

class LevelRulesTest : public testing::EngineTest {
protected:
    ~LevelRulesTest() override { waitForLoadLevel(); }

    void load(int level) {
        currentLevel = level;
        launchLoadLevel();
        clock.settle();
        waitForLoadLevel();
    }
};

struct Cell {
    int column, row;
};

// Level 7: four steps down and one right onto an arrow start a chain of six boosts around
// the board that ends below the wall over column 13.
TEST_F(LevelRulesTest, Level7SixBoostChain) {
    load(7);
    ASSERT_EQ(playerCell.load(), cellAt(15, 12));
    for (Direction d : {D, D, D, D, R}) press(d);
    EXPECT_EQ(playerCell.load(), cellAt(16, 16));

    // Each boost of the chain waits its own 500 ms before it runs.
    const std::vector<Cell> arrows{{16, 16}, {27, 16}, {27, 4}, {2, 4}, {2, 16}, {13, 16}};
    for (size_t i = 1; i < arrows.size(); ++i) {
        clock.advance(500);
        SCOPED_TRACE("boost " + std::to_string(i));
        EXPECT_EQ(playerCell.load(), cellAt(arrows[i].column, arrows[i].row));
        EXPECT_FALSE(movesEnabled.load());
    }
    clock.advance(500);
    EXPECT_EQ(playerCell.load(), cellAt(13, 12));
    EXPECT_EQ(codeAt(13, 12), tile::OccupiedFloor);
    EXPECT_TRUE(movesEnabled.load());

    for (const Cell& arrow : arrows)
        EXPECT_EQ(codeAt(arrow.column, arrow.row), tile::CrumblingFirst)
            << "arrow at column " << arrow.column << ", row " << arrow.row;
    std::vector<Cell> crossed;
    for (int c = 17; c <= 26; ++c) crossed.push_back({c, 16});
    for (int r = 15; r >= 5; --r) crossed.push_back({27, r});
    for (int c = 26; c >= 3; --c) crossed.push_back({c, 4});
    for (int r = 5; r <= 15; ++r) crossed.push_back({2, r});
    for (int c = 3; c <= 12; ++c) crossed.push_back({c, 16});
    for (int r = 15; r >= 13; --r) crossed.push_back({13, r});
    for (const Cell& floor : crossed)
        EXPECT_EQ(codeAt(floor.column, floor.row), tile::CrumblingFirst)
            << "floor at column " << floor.column << ", row " << floor.row;

    // And they crumble into walls.
    startDecay();
    clock.advance(1000);
    for (const Cell& floor : crossed) EXPECT_EQ(codeAt(floor.column, floor.row), tile::Wall);
    for (const Cell& arrow : arrows) EXPECT_EQ(codeAt(arrow.column, arrow.row), tile::Wall);
}

TEST_F(LevelRulesTest, Level9GatesFlipWithEachCountedMove) {
    load(9);
    std::vector<int> gates;
    for (int cell = 0; cell < kCellCount; ++cell)
        if (board[cell].load() == tile::GateClosed) gates.push_back(cell);
    ASSERT_FALSE(gates.empty());
    struct Move { Direction d; int32_t gates; };
    const Move moves[] = {
        {U, tile::GateOpen},
        {L, tile::GateClosed},
        {L, tile::GateClosed},  // against the wall: not counted
        {D, tile::GateOpen},
    };
    for (const Move& m : moves) {
        press(m.d);
        for (int gate : gates) EXPECT_EQ(board[gate].load(), m.gates) << "gate at cell " << gate;
    }
}

TEST_F(LevelRulesTest, Level20AcceptsExactlyTwelveCountedMoves) {
    load(20);
    ASSERT_EQ(movesLeft.load(), 12);
    ASSERT_EQ(playerCell.load(), cellAt(26, 15));
    struct Move { Direction d; Cell to; };
    const Move moves[] = {
        {R, {26, 15}},  // against the wall: counts nothing
        {U, {26, 14}}, {U, {26, 13}}, {U, {26, 12}}, {U, {26, 11}},
        {U, {26, 10}},  // onto the down arrow, whose boost is blocked at once
        {L, {25, 10}}, {L, {24, 10}}, {L, {23, 10}}, {L, {22, 10}}, {L, {21, 10}},
        {L, {20, 10}}, {L, {19, 10}},
    };
    for (const Move& m : moves) {
        press(m.d, 600);
        EXPECT_EQ(playerCell.load(), cellAt(m.to.column, m.to.row));
    }
    EXPECT_EQ(movesLeft.load(), 0);
    press(L);
    EXPECT_EQ(playerCell.load(), cellAt(19, 10));
    EXPECT_EQ(codeAt(18, 10), tile::Floor);
    EXPECT_EQ(movesLeft.load(), 0);
}

TEST_F(LevelRulesTest, Level22TeleporterCarriesTheBlockAcrossTheBoard) {
    load(22);
    for (Direction d : {D, L, L}) press(d);
    ASSERT_EQ(playerCell.load(), cellAt(8, 7));
    press(L);
    EXPECT_EQ(playerCell.load(), cellAt(21, 13));
    EXPECT_EQ(codeAt(21, 13), tile::OccupiedEndless);
    EXPECT_EQ(codeAt(8, 7), tile::EndlessFloor);
}

} // namespace
} // namespace velmora
