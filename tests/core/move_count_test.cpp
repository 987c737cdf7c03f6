/*
 * Checks the count of moves made, first through key presses on small boards and then by calling
 * the counter directly. The board cases work on the engine's global state, so each one resets it,
 * lays its rows and sets its budget before the first key. The result is read back through
 * movesMade().
 */
#include "support/board_fixture.h"

#include "core/game_state.h"
#include "core/move/move_count.h"
#include "core/move/moves.h"
#include "core/move/teleport_pairs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

using testing::layBoard;

using MoveCountTest = testing::EngineTest;

constexpr Direction L = Direction::Left;
constexpr Direction R = Direction::Right;
constexpr Direction D = Direction::Down;

// Only what the player chose counts: a step, an arrow step or an ice step, once each,
// whatever boost, slide or teleport follows; a key that moves nothing counts nothing.
TEST_F(MoveCountTest, CountsOnlyCountedMoves) {
    struct Case {
        const char* why;
        std::initializer_list<std::string_view> rows;
        std::vector<Direction> keys;
        int32_t movesLeft;
        int32_t counted;
    };
    const Case cases[] = {
        {"two steps", {"#####", "#Soo#", "#####"}, {R, R}, -1, 2},
        {"into a wall", {"#####", "#So##", "#####"}, {D, R, R}, -1, 1},
        {"onto a key", {"#####", "#SK##", "#####"}, {R}, -1, 1},
        {"an arrow and the boost it throws", {"#######", "#S>ooo#", "#######"}, {R}, -1, 1},
        {"ice and the slide over it", {"#######", "#Siiio#", "#######"}, {R}, -1, 1},
        {"a teleporter", {"########", "#ST##To#", "########"}, {R}, -1, 0},
        {"nothing left of the budget", {"#####", "#Soo#", "#####"}, {R, R}, 1, 1},
    };
    // Columns 2 and 5 of row 1 are the two T cells of the teleporter case; the other boards have
    // no T.
    const TeleportPairs pairs{{cellAt(2, 1)}, {cellAt(5, 1)}};
    for (const Case& c : cases) {
        resetGameState();
        setMovesMade(0);
        layBoard(c.rows);
        activeTeleportPairs = &pairs;
        movesLeft = c.movesLeft;
        // The 2000 ms given to each key let the throw or slide it starts end before the next key.
        for (const Direction d : c.keys) press(d, 2000);
        SCOPED_TRACE(c.why);
        EXPECT_EQ(movesMade(), c.counted);
    }
}

// From 2 the count goes 1, 0, 0. The add then gives 1, so the surplus take-back leaves no debt
// behind.
TEST(MoveCount, TakingBackAMoveLowersTheCountButNeverBelowZero) {
    setMovesMade(2);
    takeBackMadeMove();
    EXPECT_EQ(movesMade(), 1);
    takeBackMadeMove();
    takeBackMadeMove();
    EXPECT_EQ(movesMade(), 0);
    addMadeMove();
    EXPECT_EQ(movesMade(), 1);
    setMovesMade(0);
}

} // namespace
} // namespace velmora
