/*
 * Drives worker threads through pauses on a simulated clock, so results follow advance() and not
 * real time.
 */
#include "support/virtual_clock.h"

#include "core/time/clock.h"
#include "core/time/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace velmora {
namespace {

TEST(VirtualClock, WakesSleepersInDeadlineOrderOneAtATime) {
    testing::VirtualClock clock;
    std::mutex mutex;
    std::vector<int> wakes;
    auto record = [&](int id) {
        std::lock_guard lock(mutex);
        wakes.push_back(id);
    };
    // Slow wakes at 30 and 60, fast at 20 and 45, so the step to 50 leaves only 60 pending.
    Worker slow("slow", [&] { pauseFor(30); record(30); pauseFor(30); record(60); });
    Worker fast("fast", [&] { pauseFor(20); record(20); pauseFor(25); record(45); });
    slow.launch();
    fast.launch();
    clock.advance(50);
    EXPECT_EQ(wakes, (std::vector<int>{20, 30, 45}));
    clock.advance(10);
    EXPECT_EQ(wakes, (std::vector<int>{20, 30, 45, 60}));
    EXPECT_EQ(clock.now(), 60);
}

TEST(VirtualClock, StopReleasesEndlessWorkers) {
    testing::VirtualClock clock;
    std::atomic<int> turns{0};
    Worker endless("endless", [&] {
        while (keepRunning()) {
            ++turns;
            pauseFor(1000);
        }
    });
    endless.launch();
    clock.advance(3000);
    // Turns fall at 0, 1000, 2000 and 3000.
    EXPECT_EQ(turns.load(), 4);
    // The loop ends only when keepRunning() returns false, so the stop must precede wait().
    requestEndlessStop();
    endless.wait();
    clearEndlessStop();
}

} // namespace
} // namespace velmora
