#include "core/time/clock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace velmora {
namespace {

std::atomic<bool> stopRequested{false};

class RealClock final : public Clock {
public:
    // A stop ends the pause at once, so a close never waits out a long pause (a second of
    // the idle arrows, a whole pulse cycle).
    void pause(int milliseconds) override {
        std::unique_lock lock(mutex_);
        stopped_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                          [] { return stopRequested.load(); });
    }

    int64_t now() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    // A stop raises the counter being waited on, which ends the wait. Announcing the
    // counter before testing the stop flag (both sequentially consistent) means either the
    // waiter sees the stop or the stopper sees the counter.
    void pauseAfterChange(std::atomic<uint32_t>& counter, uint32_t seen, int milliseconds) override {
        waitedOn.store(&counter);
        if (!stopRequested.load()) counter.wait(seen);
        waitedOn.store(nullptr);
        if (!stopRequested.load()) pause(milliseconds);
    }

    void interrupt() override {
        // Taking the lock once orders this after any pause that has just tested the flag.
        { std::lock_guard lock(mutex_); }
        stopped_.notify_all();
        std::atomic<uint32_t>* counter = waitedOn.load();
        if (!counter) return;
        counter->fetch_add(1);
        counter->notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    // One worker waits so (the decay sweep); a second would need a list here.
    std::atomic<std::atomic<uint32_t>*> waitedOn{nullptr};
};

RealClock realClock;
std::atomic<Clock*> currentClock{&realClock};

} // namespace

void pauseFor(int milliseconds) {
    if (stopRequested.load()) return;
    clock().pause(milliseconds);
}

void pauseAfterChange(std::atomic<uint32_t>& counter, uint32_t seen, int milliseconds) {
    if (stopRequested.load()) return;
    clock().pauseAfterChange(counter, seen, milliseconds);
}

Clock& clock() { return *currentClock.load(); }

void setClock(Clock* replacement) { currentClock.store(replacement ? replacement : &realClock); }

bool keepRunning() { return !stopRequested.load(); }

void requestEndlessStop() {
    stopRequested.store(true);
    clock().interrupt();
}

void clearEndlessStop() { stopRequested.store(false); }

} // namespace velmora
