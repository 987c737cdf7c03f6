/*
 * Checks what a single key does to a settled board, meaning one on which slides, throws and
 * crumbling have already run their course. A start board, drawn as text or taken from a built-in
 * level, goes through applyMove, which yields the next state or nothing when the key has no
 * effect. Key sequences feed each resulting state into the next call, so a later expectation rests
 * on the earlier moves. Drawings start at board column 1, row 1: the character at index n of a
 * line is in column n + 1, and a row walled in above and below is board row 2.
 */
#include "solver/settled_model.h"

#include "core/tiles/tile_codes.h"
#include "levels/format/level_text.h"
#include "levels/builtin/catalogue.h"

#include "support/drawn_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::solver {
namespace {

using velmora::testing::drawnState;

// Row 1 of the board as legend characters; occupied forms as digits and capitals.
std::string rowOf(const SettledState& state, size_t length) {
    std::string row;
    for (int column = 1; column <= static_cast<int>(length); ++column) {
        const int32_t code = state.code(cellAt(column, 1));
        // Occupied forms get marks of this helper's own, so its result is not a drawing to feed
        // back in: 'I' here is occupied ice, while in a drawing it is a door. A code without a
        // legend character becomes '?', which matches no expected row.
        switch (code) {
        case tile::OccupiedEndless: row += 'X'; break;
        case tile::OccupiedMulti2: row += '1'; break;
        case tile::OccupiedMulti3: row += '2'; break;
        case tile::OccupiedIce: row += 'I'; break;
        default: row += characterOfCode(code).value_or('?');
        }
    }
    return row;
}

// A key without effect fails the test but does not end it: the state is kept and the remaining
// letters are still played. Each letter must be one that directionOfLetter knows, because its
// result is dereferenced unchecked.
SettledState play(SettledState state, const std::string& moves, const TeleportPairs& pairs = {}) {
    for (char letter : moves) {
        const auto outcome = applyMove(state, *directionOfLetter(letter), pairs);
        EXPECT_TRUE(outcome) << "move " << letter << " changed nothing";
        if (outcome) state = outcome->state;
    }
    return state;
}

// Each case is one row walled in above and below, played with the given keys and read
// back once every timed change has run its course.
TEST(SettledModel, MovesSettleAsTheEngineLeavesThem) {
    struct Case {
        const char* why;
        std::string before, moves, after;
        int end;  // the block's column within the row (from 0)
    };
    // Plain floor under the block already reads '#', so the row alone cannot show where the block
    // stopped; `end` settles that. Arrivals count down r, q, p, o: in "#Sqx#", RRLR enters q twice
    // and leaves 'o', and a third visit with LR leaves '#'.
    const Case cases[] = {
        {"steps crumble the floors left behind", "#Soo#", "RR", "#####", 3},
        {"a boost stops in front of its own arrow", "#S>oo>o#", "R", "#####>o#", 4},
        {"an opposite arrow sends the block back onto crumbled floor", "#S>oo<#", "R", "#######", 5},
        {"a boost over ice ends on occupied ice", "#S>ii#", "R", "###iI#", 4},
        {"a boost uses one visit of a multi-visit floor and crosses endless floor",
         "#S>rpxo#", "R", "###qox##", 6},
        {"a slide passes ice and lands on floor; its first ice cell crumbles", "#Siiio#", "R",
         "###ii##", 5},
        {"a slide blocked at once leaves the block on plain ice", "#Si#", "R", "##i#", 2},
        {"rightwards onto a multi-visit floor the first ice cell crumbles", "#Sip#", "R", "###1#", 3},
        {"leftwards onto a multi-visit floor it stays ice", "#piS#", "L", "#1i##", 1},
        {"endless floor comes back once the block leaves it", "#Sxo#", "RR", "##x##", 3},
        {"a multi-visit floor counts each arrival", "#Sqx#", "RRLR", "##oX#", 3},
        {"... and crumbles after its last", "#Sqx#", "RRLRLR", "###X#", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const SettledState after = play(drawnState({std::string(c.before.size(), '#'), c.before,
                                                  std::string(c.before.size(), '#')}),
                                        c.moves);
        // The drawing starts at row 1; the row of interest is its second line.
        SettledState shifted = after;
        // rowOf reads board row 1, but the played row is row 2, so its cells are copied up one
        // row. Only cells move: the block's position is still compared on `after`, in row 2.
        for (int column = 1; column <= static_cast<int>(c.before.size()); ++column)
            shifted.cells[static_cast<size_t>(cellAt(column, 1))] =
                after.cells[static_cast<size_t>(cellAt(column, 2))];
        EXPECT_EQ(rowOf(shifted, c.before.size()), c.after);
        EXPECT_EQ(after.player, cellAt(1 + c.end, 2));
    }
}

// The listed cells are the four corners and some edge cells of the rectangle from columns 2 to 27
// and rows 4 to 16. All of them being Wall shows that the throw went round and crumbled the floor
// behind it.
TEST(SettledModel, FourArrowsChainIntoALoopOnTheSuperBoostLevel) {
    const SettledState after = play(initialState(grid(7), moveBudget(7)), "DDDDR");
    EXPECT_EQ(after.player, cellAt(13, 12));
    for (int cell : {cellAt(16, 16), cellAt(27, 16), cellAt(27, 4), cellAt(2, 4), cellAt(2, 16),
                     cellAt(13, 16), cellAt(20, 4), cellAt(2, 10)})
        EXPECT_EQ(after.code(cell), tile::Wall) << "cell " << cell;
}

TEST(SettledModel, TeleportsCarryTheBlockWithoutCountingAMove) {
    SettledState state = initialState(grid(22), moveBudget(22));
    // Moves the block by its position alone, leaving the cells as they were, so that a single key
    // reaches the teleporter.
    state.player = static_cast<int16_t>(cellAt(8, 7));
    const auto outcome = applyMove(state, Direction::Left, teleportPairs(22));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->state.player, cellAt(21, 13));
    EXPECT_FALSE(outcome->counted);
    EXPECT_EQ(outcome->state.gatePhase, state.gatePhase);
}

// The gate is at column 6 and the budget is 2. After two moves the block is at column 4 with
// untouched floor ahead, so the third key is refused for want of moves and not because of a wall.
TEST(SettledModel, GatesTurnWithEveryCountedMoveAndTheBudgetRunsOut) {
    SettledState state = drawnState({"#######", "#Sooog#", "#######"}, 2);
    state = applyMove(state, Direction::Right, {})->state;
    EXPECT_EQ(state.code(cellAt(6, 2)), tile::GateOpen);
    EXPECT_EQ(state.movesLeft, 1);
    state = applyMove(state, Direction::Right, {})->state;
    EXPECT_EQ(state.code(cellAt(6, 2)), tile::GateClosed);
    EXPECT_EQ(state.movesLeft, 0);
    EXPECT_FALSE(applyMove(state, Direction::Right, {}));  // no move left
}

// K sets keys[0] and L sets keys[1]. In each half one door must turn to Floor while another keeps
// its code, so opening every door at once would fail.
TEST(SettledModel, KeysOpenTheirDoorsByStepAndOnlyTheirLetterByBoost) {
    SettledState stepped = play(drawnState({"#####", "#SKF#", "#HI##"}), "R");
    EXPECT_TRUE(stepped.keys[0]);
    EXPECT_EQ(stepped.code(cellAt(4, 2)), tile::Floor);
    EXPECT_EQ(stepped.code(cellAt(2, 3)), 68);  // DoorB stays shut

    SettledState boosted = play(drawnState({"#######", "#S>Lo##", "#FI####"}), "R");
    EXPECT_TRUE(boosted.keys[1]);
    EXPECT_EQ(boosted.code(cellAt(3, 3)), tile::Floor);
    EXPECT_EQ(boosted.code(cellAt(2, 3)), 67);  // DoorA stays shut
}

// All three keys start from the same const state. The accepted move right shows that the refusals
// come from the walls, not from a board on which nothing can move.
TEST(SettledModel, KeysIntoWallsChangeNothing) {
    const SettledState state = drawnState({"####", "#So#", "####"});
    EXPECT_FALSE(applyMove(state, Direction::Up, {}));
    EXPECT_FALSE(applyMove(state, Direction::Left, {}));
    EXPECT_TRUE(applyMove(state, Direction::Right, {}));
}

// The cells one key takes the block over, on one row walled in above and below: 'v' a cell
// visited, 't' the cell in front of the block where a slide or throw ended, 'b' both.
TEST(SettledModel, TracesTheCellsAMovePasses) {
    struct Case {
        const char* why;
        std::string row;
        char key;
        std::string cells;
        TeleportPairs pairs{};
    };
    const Case cases[] = {
        {"a step visits the cell it enters", "#So#", 'R', "..v."},
        {"a slide passes its ice and enters the floor that ends it", "#Siiio#", 'R', "..vvvv."},
        {"a slide stopped by a door touches the door", "#SiiD#", 'R', "..vvt."},
        {"a throw over ice lands in front of a wall", "#S>ii#", 'R', "..vvvt"},
        {"a throw turned back by an arrow lands against crumbled floor", "#S>oo<#", 'R', "..vvbv."},
        {"a teleport visits both teleporters and the cell beyond", "#ST#To#", 'R', "..v.vv.",
         TeleportPairs{{cellAt(3, 2)}, {cellAt(5, 2)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const SettledState start = drawnState({std::string(c.row.size(), '#'), c.row, std::string(c.row.size(), '#')});
        // A new path for each case keeps one case's marks out of the next.
        MovePath path;
        ASSERT_TRUE(applyMove(start, *directionOfLetter(c.key), c.pairs, path));
        std::string traced;
        for (int column = 1; column <= static_cast<int>(c.row.size()); ++column) {
            const auto cell = static_cast<size_t>(cellAt(column, 2));
            constexpr char kMarks[] = {'.', 'v', 't', 'b'};
            // Visited adds 1 and touched adds 2, which indexes kMarks. In "#S>oo<#" the block
            // crosses index 4, is turned back at index 5 and stops against the crumbled cell 4,
            // giving 1 + 2 = 3, 'b'.
            traced += kMarks[(path.visited.test(cell) ? 1 : 0) + (path.touched.test(cell) ? 2 : 0)];
        }
        EXPECT_EQ(traced, c.cells);
    }
}

} // namespace
} // namespace velmora::solver
