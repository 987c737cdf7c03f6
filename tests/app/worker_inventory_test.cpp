#include "app/run/worker_inventory.h"

#include "core/board.h"
#include "core/time/clock.h"
#include "core/game_state.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

template <size_t N>
std::vector<std::string> namesOf(const std::array<EndlessWorker, N>& workers) {
    std::vector<std::string> names;
    for (EndlessWorker worker : workers) names.push_back(worker().name());
    return names;
}

TEST(WorkerInventory, StartsAndStopsTheFiveEndlessWorkersInTheirOrder) {
    EXPECT_EQ(namesOf(kStartedWithTheWindow),
              (std::vector<std::string>{"bobArrows", "cycleTeleporters", "decayTiles", "pulsePlayer"}));
    EXPECT_EQ(kStartedWithTheLoop().name(), "sparkleBackground");
    EXPECT_EQ(namesOf(kStopOrder),
              (std::vector<std::string>{"sparkleBackground", "cycleTeleporters", "decayTiles",
                                        "pulsePlayer", "bobArrows"}));
}

// The close event must end every endless worker, wherever each one is waiting: otherwise
// the process would hang in the thread objects' destructors.
TEST(WorkerInventory, StopEndsEveryEndlessWorkerMidPause) {
    resetGameState();
    testing::VirtualClock clock;
    startWindowWorkers();
    startLoopWorker();
    clock.advance(1000);  // each of them deep in its loop, paused somewhere
    clock.settle();
    ASSERT_EQ(clock.sleeperCount(), 5);

    stopEndlessWorkers();  // returns only once all five runs have ended
    EXPECT_EQ(clock.sleeperCount(), 0);
    clearEndlessStop();
    resetGameState();
}

} // namespace
} // namespace velmora
