#include "solver/level_check.h"

#include "levels/builtin/catalogue.h"
#include "par/par.h"

#include "support/drawn_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace velmora::solver {
namespace {

using velmora::testing::drawnState;
using namespace std::chrono_literals;

// A drawn cell: drawnState puts the drawing's column 0, row 0 at board column 1, row 1.
int drawn(int column, int row) { return cellAt(column + 1, row + 1); }

// A room of 28 x 18 cells with its walls: plain floors, a line of ice every fifth row and an
// arrow every seventh column, far too many boards for any budget a test can give.
SettledState openRoom() {
    std::vector<std::string> rows;
    rows.emplace_back(28, '#');
    for (int row = 1; row <= 16; ++row) {
        std::string line = "#";
        for (int column = 1; column <= 26; ++column) {
            if (row % 5 == 0 && column % 3 != 0) line += 'i';
            else if (column % 7 == 0 && row % 4 == 2) line += "<^>v"[(row + column) % 4];
            else line += 'o';
        }
        rows.push_back(line + "#");
    }
    rows.emplace_back(28, '#');
    rows[8][13] = 'S';
    return drawnState(rows);
}

// Built-in levels, each won by its stored par; where a winning route never goes, the check
// says so (level 3 holds two endless floors in pockets no route can leave).
TEST(LevelCheck, ProvesTheParOfBuiltInLevels) {
    buildLevelTables();
    struct Case {
        int level;
        std::vector<int> unneeded;
    };
    const Case cases[] = {
        {2, {}},                                  // multi-visit floors
        {3, {cellAt(13, 10), cellAt(15, 10)}},    // endless floors
        {6, {}},                                  // an arrow
        {10, {}},                                 // ice
        {24, {}},                                 // a key and its door
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const LevelCheck check = checkLevel(initialState(grid(c.level), moveBudget(c.level)), teleportPairs(c.level));
        EXPECT_EQ(check.answer, CheckAnswer::Winnable);
        EXPECT_EQ(check.par, levelPar(c.level));
        EXPECT_GT(check.boardsSearched, 0u);
        ASSERT_TRUE(check.routesKnown);
        EXPECT_EQ(check.unneededCells, c.unneeded);
        EXPECT_EQ(check.unvisitedCells, c.unneeded);
    }
}

TEST(LevelCheck, AnUnwinnableDrawingHasNoRoutesToShow) {
    // Two arms from the start: whichever is taken first, the other is cut off.
    const LevelCheck check = checkLevel(drawnState({"#####", "#oSo#", "#####"}), {});
    EXPECT_EQ(check.answer, CheckAnswer::Unwinnable);
    EXPECT_EQ(check.par, -1);
    EXPECT_FALSE(check.routesKnown);
    EXPECT_TRUE(check.unneededCells.empty());
    EXPECT_TRUE(check.unvisitedCells.empty());
}

// Small drawings, each with the tiles no winning route needs and the walkable cells none visits.
TEST(LevelCheck, FindsTheTilesAndCellsNoWinningRouteNeeds) {
    struct Case {
        const char* why;
        std::vector<std::string> rows;
        int par;
        std::vector<int> unneeded, unvisited;
    };
    const Case cases[] = {
        // The level is won on the second floor: the endless floor and the ice beyond it lie
        // past the finish.
        {"tiles past the finish", {"######", "#Soox#", "####i#", "######"}, 2,
         {drawn(4, 1), drawn(4, 2)}, {drawn(4, 1), drawn(4, 2)}},
        // The door is never entered, but the slide needs it to stop on the last ice.
        {"a door that stops a slide", {"######", "#SiiD#", "###o##", "######"}, 2, {}, {drawn(4, 1)}},
        // A throw crosses the ice: the ice is visited, so needed.
        {"ice crossed by a throw", {"#######", "#S>ioo#", "#######"}, 1, {}, {}},
        // Taking the key first strands the block: the key and its door are never used, and
        // the floor behind the door is not there to visit either (it is endless floor).
        {"a key no winning route takes", {"#######", "#KSoo##", "####Dx#", "#######"}, 2,
         {drawn(1, 1), drawn(4, 2), drawn(5, 2)}, {drawn(1, 1), drawn(4, 2), drawn(5, 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const LevelCheck check = checkLevel(drawnState(c.rows), {});
        ASSERT_EQ(check.answer, CheckAnswer::Winnable);
        EXPECT_EQ(check.par, c.par);
        ASSERT_TRUE(check.routesKnown);
        EXPECT_EQ(check.unneededCells, c.unneeded);
        EXPECT_EQ(check.unvisitedCells, c.unvisited);
    }
}

// Past either budget the check says Unknown, how far it got, and what its tables held.
TEST(LevelCheck, AnOpenRoomEndsUnknownWithinItsBudget) {
    struct Case {
        const char* why;
        CheckLimits limits;
    };
    const Case cases[] = {
        {"out of time", {.time = 200ms, .memoryBytes = 256u << 20}},
        {"out of memory", {.time = 60s, .memoryBytes = 4u << 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const LevelCheck check = checkLevel(openRoom(), {}, c.limits);
        EXPECT_EQ(check.answer, CheckAnswer::Unknown);
        EXPECT_FALSE(check.stopped);
        EXPECT_FALSE(check.routesKnown);
        EXPECT_GT(check.boardsSearched, 0u);
        EXPECT_GT(check.bytesHeld, 0u);
        EXPECT_LE(check.bytesHeld, c.limits.memoryBytes);
        // Loosely: sanitizer builds are many times slower, yet each budget is checked often.
        EXPECT_LT(check.processorTime, 3 * c.limits.time);
    }
}

// A proven par survives routes that would not fit: one floor to visit beside the start, but a
// room of endless floors and a long move budget to wander in first.
TEST(LevelCheck, KeepsTheParWhenTheRoutesAreOverBudget) {
    std::vector<std::string> rows(18, "#" + std::string(26, 'x') + "#");
    rows.front() = rows.back() = std::string(28, '#');
    rows[8].replace(13, 2, "So");
    const CheckLimits limits{.time = 60s, .memoryBytes = 6u << 20};
    const LevelCheck check = checkLevel(drawnState(rows, 127), {}, limits);
    EXPECT_EQ(check.answer, CheckAnswer::Winnable);
    EXPECT_EQ(check.par, 1);
    EXPECT_FALSE(check.routesKnown);
    EXPECT_TRUE(check.unneededCells.empty());
    EXPECT_TRUE(check.unvisitedCells.empty());
    EXPECT_LE(check.bytesHeld, limits.memoryBytes);
}

TEST(LevelCheck, AStopFlagEndsTheCheck) {
    const std::atomic<bool> stop{true};
    const LevelCheck check = checkLevel(openRoom(), {}, {}, &stop);
    EXPECT_TRUE(check.stopped);
    EXPECT_EQ(check.answer, CheckAnswer::Unknown);
}

// Waits, with a limit, until `ready` holds.
template <typename Ready>
bool waitFor(Ready ready, std::chrono::seconds limit = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Budgets no test waits out: only a stop ends the room's check in time.
constexpr CheckLimits kLongLimits{.time = 600s, .memoryBytes = 1u << 30};

TEST(LevelChecker, ANewDrawingStopsTheCheckOfTheOldOne) {
    LevelChecker checker(kLongLimits);
    EXPECT_FALSE(checker.result());
    checker.check(openRoom(), {}, 1);
    ASSERT_TRUE(waitFor([&] { return checker.checking() == 1u; }));

    const SettledState hook = drawnState({"#####", "#Soo#", "###o#", "#####"});
    checker.check(hook, {}, 2);
    EXPECT_EQ(checker.newestGeneration(), 2u);
    ASSERT_TRUE(waitFor([&] { return checker.result() && checker.result()->complete; }));
    const LevelCheck check = *checker.result();
    EXPECT_EQ(check.answer, CheckAnswer::Winnable);
    EXPECT_EQ(check.par, 3);
    EXPECT_TRUE(check.routesKnown);
    EXPECT_FALSE(checker.running());
}

// The par comes as soon as it is proven, while the routes are still explored; leaving stops
// that exploration at once. One floor to visit beside the start, and a room of endless
// floors with three keys to take or leave: far too many boards to wait for.
TEST(LevelChecker, GivesTheParFirstAndLeavesPromptlyWhileTheRoutesRun) {
    std::vector<std::string> rows(18, "#" + std::string(26, 'x') + "#");
    rows.front() = rows.back() = std::string(28, '#');
    rows[8].replace(13, 2, "So");
    rows[2][3] = 'K';
    rows[15][20] = 'L';
    rows[4][24] = 'M';
    auto checker = std::make_unique<LevelChecker>(kLongLimits);
    checker->check(drawnState(rows, 127), {}, 7);
    ASSERT_TRUE(waitFor([&] { return checker->result().has_value(); }));
    const LevelCheck early = *checker->result();
    EXPECT_EQ(early.answer, CheckAnswer::Winnable);
    EXPECT_EQ(early.par, 1);
    EXPECT_FALSE(early.complete);
    EXPECT_FALSE(early.routesKnown);
    EXPECT_EQ(checker->checking(), 7u);

    const auto started = std::chrono::steady_clock::now();
    checker.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}

} // namespace
} // namespace velmora::solver
