/*
 * Runs the decay, teleporter and sparkle workers on virtual time and checks both the codes they
 * write and the millisecond of each change. The tests set up the shared board and playerCell,
 * start one worker and then move the clock; watch records what a single cell goes through, and
 * codesOf drops the times where only the order matters.
 */
#include "support/board_fixture.h"

#include "core/game_state.h"
#include "core/tiles/tile_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using TileWorkersTest = testing::EngineTest;

struct Change {
    int64_t at;
    int32_t code;
};

// Steps virtual time one millisecond at a time and records every code the cell shows,
// starting with the one it holds now, until it holds `last` or `limit` ms have passed.
std::vector<Change> watch(testing::VirtualClock& clock, int cell, int32_t last, int limit) {
    // Seeding the list with the current code gives the callback a back() to compare with. This
    // first entry carries the time the watch began, not the time of a change.
    std::vector<Change> seen{{clock.now(), board[cell].load()}};
    clock.advanceUntil(
        [&] {
            const int32_t code = board[cell].load();
            if (code != seen.back().code) seen.push_back({clock.now(), code});
            return code == last;
        },
        limit);
    // Running into the limit is not reported, so callers notice it by comparing the codes.
    return seen;
}

std::vector<int32_t> codesOf(const std::vector<Change>& changes) {
    std::vector<int32_t> codes;
    for (const auto& c : changes) codes.push_back(c.code);
    return codes;
}

TEST_F(TileWorkersTest, DecayLowersOneStepASweepEvery103Ms) {
    struct Case { const char* why; int32_t start; bool underBlock; std::vector<int32_t> codes; };
    const Case cases[] = {
        {"a cell left behind", 5, false, {5, 4, 3, 2, 1, 0}},
        {"the floor under the block", tile::OccupiedFloor, true, {30, 4, 3, 2, 1, 0}},
        {"an ice trail", tile::IceTrailFirst, false, {134, 122, 110, 98, 86}},
        {"a wall piece of a fresh grid", 1, false, {1, 0}},
    };
    startDecay();
    clock.advance(10);  // idle sweeps every 3 ms: the next one comes at 12
    const int cell = cellAt(4, 4);
    playerCell = cellAt(1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // OccupiedFloor decays only with the block on it. From 4 on the cell crumbles like any
        // other, though the block stays until the watch ends.
        if (c.underBlock) playerCell = cell;
        board[cell].store(c.start);
        const std::vector<Change> seen = watch(clock, cell, c.codes.back(), 1000);
        EXPECT_EQ(codesOf(seen), c.codes);
        ASSERT_GE(seen.size(), 2u);
        // The first drop waits only for the next idle sweep, so it is checked apart from the 103
        // ms gaps. Starting from 5 there are six entries and four such gaps; the case {1, 0} has
        // none.
        EXPECT_LE(seen[1].at - seen[0].at, 3);
        for (size_t i = 2; i < seen.size(); ++i) EXPECT_EQ(seen[i].at - seen[i - 1].at, 103);
        playerCell = cellAt(1, 1);
        // Without this pause the next case could start inside a 103 ms wait and miss its 3 ms
        // bound.
        clock.advance(200);  // back to idle sweeps
    }
}

TEST_F(TileWorkersTest, DecayLeavesEveryOtherCodeAlone) {
    const int32_t untouched[] = {tile::OccupiedFloor, tile::Floor,  tile::Ice,
                                 tile::OccupiedIce,   tile::Wall,   tile::TeleporterFirst,
                                 tile::Background,    tile::ArrowUp, tile::OccupiedEndless};
    for (size_t i = 0; i < std::size(untouched); ++i)
        board[static_cast<int>(i)].store(untouched[i]);
    // With the block elsewhere, even OccupiedFloor has to stay as it is.
    playerCell = cellAt(10, 10);
    startDecay();
    clock.advance(500);
    for (size_t i = 0; i < std::size(untouched); ++i)
        EXPECT_EQ(board[static_cast<int>(i)].load(), untouched[i]) << "code " << untouched[i];
}

TEST_F(TileWorkersTest, TeleportersCycleInStepEvery300Ms) {
    testing::layBoard({"T.T"}, 3, 3);
    startTeleporterCycle();
    clock.settle();
    std::vector<int32_t> pictures{board[cellAt(3, 3)].load()};  // the first turn runs at once
    for (int turn = 0; turn < 4; ++turn) {
        // Stopping at 299 ms and then adding 1 pins each turn to its exact millisecond.
        clock.advance(299);
        EXPECT_EQ(board[cellAt(3, 3)].load(), pictures.back());
        clock.advance(1);
        pictures.push_back(board[cellAt(3, 3)].load());
        EXPECT_EQ(board[cellAt(5, 3)].load(), pictures.back());
    }
    EXPECT_EQ(pictures, (std::vector<int32_t>{93, 94, 95, 92, 93}));
}

TEST_F(TileWorkersTest, ATwinkleRisesFadesAndReturnsToBackgroundIn1500Ms) {
    startSparkle();
    clock.settle();  // the first sweep runs at once and may already light a cell
    int lit = -1;
    // An assert, because lit would still be -1 and no valid cell to watch if nothing lit up in
    // time.
    ASSERT_TRUE(clock.advanceUntil(
        [&] {
            for (int cell = 0; cell < kCellCount && lit < 0; ++cell)
                if (board[cell].load() == tile::SparkleRiseFirst) lit = cell;
            return lit >= 0;
        },
        20000));
    const std::vector<Change> seen = watch(clock, lit, tile::Background, 3000);
    // Rises from 135 to 142, jumps to 131, then counts down to 124 before the background returns.
    const std::vector<int32_t> expected{135, 136, 137, 138, 139, 140, 141, 142, 131,
                                        130, 129, 128, 127, 126, 125, 124, 29};
    EXPECT_EQ(codesOf(seen), expected);
    EXPECT_EQ(seen.back().at - seen.front().at, 1500);
}

} // namespace
} // namespace velmora
