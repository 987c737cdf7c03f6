// The pars of levels from files, proven on the custom-levels screen's worker: a winnable
// level gets its par, a level no route wins says so, a search past its budget stays
// unproven, and the worker answers each level once and stops when asked. Run under
// ThreadSanitizer too.
#include "app/custom_levels/level_pars.h"

#include "core/tiles/tile_codes.h"
#include "levels/format/level_file.h"

#include <gtest/gtest.h>

#include <atomic>

namespace velmora {
namespace {

// A row of `floors` plain floors right of the start, in a walled room on row 9; with
// `island`, one more floor in a room of its own that no route reaches.
LevelFile corridor(int floors, bool island = false) {
    LevelFile level;
    level.codes.fill(tile::Background);
    const int last = 10 + floors + 1;
    for (int column = 9; column <= last; ++column) {
        level.codes[static_cast<size_t>(cellAt(column, 8))] = tile::Wall;
        level.codes[static_cast<size_t>(cellAt(column, 10))] = tile::Wall;
    }
    level.codes[static_cast<size_t>(cellAt(9, 9))] = tile::Wall;
    level.codes[static_cast<size_t>(cellAt(10, 9))] = tile::OccupiedFloor;
    for (int column = 11; column < last; ++column) level.codes[static_cast<size_t>(cellAt(column, 9))] = tile::Floor;
    level.codes[static_cast<size_t>(cellAt(last, 9))] = tile::Wall;
    if (island) level.codes[static_cast<size_t>(cellAt(20, 15))] = tile::Floor;
    return level;
}

// A room of plain floors over the whole board: far too many boards to prove quickly.
LevelFile openRoom() {
    LevelFile level;
    level.codes.fill(tile::Wall);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const bool edge = row == 0 || row == kRows - 1;
            const bool inside = !edge && column > 0 && column < kColumns - 1;
            if (edge) level.codes[static_cast<size_t>(cellAt(column, row))] = tile::Background;
            if (inside && row > 1 && row < kRows - 2)
                level.codes[static_cast<size_t>(cellAt(column, row))] = tile::Floor;
        }
    level.codes[static_cast<size_t>(cellAt(1, 2))] = tile::OccupiedFloor;
    return level;
}

TEST(LevelPars, EachLevelGetsItsParOrWhyNot) {
    const std::atomic<bool> running{false};
    struct Case {
        const char* what;
        LevelFile level;
        solver::TimeBudget budget;
        ParAnswer answer;
    } cases[] = {
        {"a corridor of three floors", corridor(3), kParTimeBudget, {ParAnswer::Kind::Proven, 3}},
        {"a floor no route reaches", corridor(3, true), kParTimeBudget, {ParAnswer::Kind::Unwinnable, 0}},
        {"a search past its time", openRoom(), solver::TimeBudget{1}, {ParAnswer::Kind::Unproven, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(searchPar(c.level, running, c.budget), c.answer);
    }
}

TEST(LevelPars, TheWorkerAnswersEachLevelOnceByItsHash) {
    ParSearch search;
    search.ask({{1, corridor(2)}, {2, corridor(4)}, {1, corridor(7)}});  // 1 asked twice
    search.wait();
    EXPECT_FALSE(search.busy());
    EXPECT_EQ(search.answerFor(1), (ParAnswer{ParAnswer::Kind::Proven, 2}));
    EXPECT_EQ(search.answerFor(2), (ParAnswer{ParAnswer::Kind::Proven, 4}));
    EXPECT_EQ(search.answerFor(3), std::nullopt);
    search.ask({{1, corridor(9)}});  // answered already: not searched again
    search.wait();
    EXPECT_EQ(search.answerFor(1), (ParAnswer{ParAnswer::Kind::Proven, 2}));
}

// Paused while it searches: nothing half-found is kept, and the level is searched again
// when asked again.
TEST(LevelPars, APauseDropsTheSearchAndALaterAskTakesItUp) {
    ParSearch search(solver::TimeBudget::zero());  // no time limit: only the pause ends it
    search.ask({{7, openRoom()}, {8, corridor(2)}});
    search.pause();
    EXPECT_FALSE(search.busy());
    EXPECT_EQ(search.answerFor(8), std::nullopt);
    search.ask({{8, corridor(2)}});
    search.wait();
    EXPECT_EQ(search.answerFor(8), (ParAnswer{ParAnswer::Kind::Proven, 2}));
}

} // namespace
} // namespace velmora
