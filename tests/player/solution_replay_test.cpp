// Plays every stored solution through the real engine: the real move entry point, its
// workers and the tile workers, on the virtual clock. The solver's model of the rules and
// the engine must agree on every level, or one of them is wrong.
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"

#include "core/board.h"
#include "core/time/clock.h"
#include "core/game_state.h"
#include "core/move/moves.h"
#include "core/time/rule_workers.h"
#include "core/tiles/tile_codes.h"
#include "support/stored_solutions.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace velmora {
namespace {

std::optional<Direction> directionOf(char letter) {
    switch (letter) {
    case 'L': return Direction::Left;
    case 'U': return Direction::Up;
    case 'R': return Direction::Right;
    case 'D': return Direction::Down;
    default: return std::nullopt;
    }
}

constexpr int kEndlessWorkers = 3;

// Everything a move set going has run its course: only the endless workers still pause,
// and nothing is left crumbling or fading.
bool boardAtRest(const testing::VirtualClock& clock) {
    return clock.sleeperCount() == kEndlessWorkers &&
           std::none_of(board.begin(), board.end(), [](const BoardCell& cell) {
               const int32_t code = cell.load();
               return tile::isCrumbling(code) || tile::isIceTrail(code);
           });
}

void waitForRest(testing::VirtualClock& clock) {
    constexpr int kSlice = 100;
    constexpr int kCrumble = 700;        // five decay sweeps, after the settle run's wait
    constexpr int kLongestMove = 10000;  // a chain of boosts waits 500 ms per arrow
    clock.settle();
    for (int waited = 0; waited < kLongestMove && (waited < kCrumble || !boardAtRest(clock));
         waited += kSlice)
        clock.advance(kSlice);
    ASSERT_TRUE(boardAtRest(clock)) << "the board never came to rest";
}

// The endless tile workers run for one level and are stopped before the clock goes, on
// every way out of the level's replay.
class EngineSession {
public:
    EngineSession() {
        resetGameState();
        workers_.decayTiles.launch();
        workers_.cycleTeleporters.launch();
        workers_.sparkleBackground.launch();
    }
    ~EngineSession() {
        requestEndlessStop();
        workers_.waitTileWorkers();
        workers_.waitOneShots();
        waitForLoadLevel();
        clearEndlessStop();
    }
    testing::VirtualClock clock;

private:
    RuleWorkers& workers_ = ruleWorkers();
};

void replayLevel(int level, const std::string& moves) {
    EngineSession session;
    currentLevel = level;
    launchLoadLevel();
    waitForRest(session.clock);
    for (size_t i = 0; i < moves.size(); ++i) {
        ASSERT_FALSE(isLevelFinished()) << "finished early, before move " << i;
        const auto d = directionOf(moves[i]);
        ASSERT_TRUE(d) << "unknown move letter '" << moves[i] << "'";
        requestMove(*d);
        waitForRest(session.clock);
    }
    EXPECT_TRUE(isLevelFinished()) << "block at cell " << playerCell.load();
}

TEST(SolutionReplay, EveryStoredSolutionFinishesItsLevelInTheEngine) {
    const auto solutions = testing::storedSolutions();
    EXPECT_EQ(solutions.size(), static_cast<size_t>(kLevelCount)) << "one stored solution per level";
    for (const auto& [level, moves] : solutions) {
        SCOPED_TRACE("level " + std::to_string(level) + ": " + moves);
        replayLevel(level, moves);
    }
}

} // namespace
} // namespace velmora
