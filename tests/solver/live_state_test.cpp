/*
 * Writes a solver state into the game's global state and captures it back, resetting those globals
 * before and after each test so nothing carries over.
 */
#include "solver/live_state.h"

#include "core/game_state.h"
#include "core/tiles/tile_codes.h"
#include "levels/builtin/catalogue.h"

#include <gtest/gtest.h>

namespace velmora::solver {
namespace {

TEST(LiveState, WrittenStateIsCapturedBackWhole) {
    resetGameState();
    SettledState state = initialState(grid(20), moveBudget(20));
    state.movesLeft = 7;
    state.gatePhase = false;
    // Only the middle key is held, so a capture that shifted the keys by one would fail the
    // comparison.
    state.keys = {false, true, false};
    writeLiveState(state);
    // The pixel position is checked separately because the state records the block only as a cell.
    EXPECT_EQ(playerBlockX.load(), columnOf(state.player) * kTileSize + 1);
    EXPECT_EQ(captureLiveState(), state);
    resetGameState();
}

// A capture taken while floors still crumble and trails still fade sees them as they end.
TEST(LiveState, CaptureSeesTimedChangesRunOut) {
    resetGameState();
    writeLiveState(initialState(grid(10), moveBudget(10)));
    const int block = playerCell.load();
    board[block] = tile::OccupiedFloor;
    board[block + 1] = tile::CrumblingFirst;
    board[block - 1] = tile::IceTrailFirst;
    const SettledState captured = captureLiveState();
    // Occupied and crumbling floors both settle to Wall, while a trail returns to Ice.
    EXPECT_EQ(captured.code(block), tile::Wall);
    EXPECT_EQ(captured.code(block + 1), tile::Wall);
    EXPECT_EQ(captured.code(block - 1), tile::Ice);
    resetGameState();
}

} // namespace
} // namespace velmora::solver
