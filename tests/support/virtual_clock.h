#pragma once
// A clock for tests: paused workers sleep until the test advances virtual time past their
// deadline. Sleepers are woken one at a time in deadline order, and each woken worker runs
// until it pauses again or ends before the next one is woken, so timed rules play out
// deterministically on the real worker threads.
//
// Installs itself on construction and restores the real clock on destruction.
// Beware: a test thread that launches a worker whose previous run is still paused waits
// for that run forever; advance time far enough first.
#include "core/time/clock.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace velmora::testing {

class VirtualClock final : public Clock {
public:
    VirtualClock();
    ~VirtualClock() override;

    void pause(int milliseconds) override;
    void workerStarted() override;
    void workerEnded() override;
    void interrupt() override;

    // Waits until every running worker has paused or ended.
    void settle();
    // Moves virtual time forward, waking every sleeper whose deadline falls in the span.
    void advance(int milliseconds);
    // Advances one millisecond at a time until `done` holds; false if it never did
    // within `limit` milliseconds.
    bool advanceUntil(const std::function<bool()>& done, int limit);

    int64_t now() const override;
    int sleeperCount() const;

private:
    struct Sleeper {
        int64_t deadline;
        uint64_t order;
        bool woken = false;
    };
    void waitQuiet(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int64_t now_ = 0;
    uint64_t nextOrder_ = 0;
    int running_ = 0;
    bool interrupted_ = false;
    std::vector<Sleeper*> sleepers_;
};

} // namespace velmora::testing
