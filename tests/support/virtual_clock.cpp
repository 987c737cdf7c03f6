/*
 * Replaces real waiting with a list of sleepers and a count of running workers, both guarded by
 * one mutex and announced through one condition variable. A worker that pauses leaves the count
 * and joins the list; advance waits for the count to drop, then moves one sleeper back and
 * repeats. Time therefore moves only while no counted worker is running.
 */
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace velmora::testing {

VirtualClock::VirtualClock() { setClock(this); }

VirtualClock::~VirtualClock() {
    // Running workers must pause or end before the clock is uninstalled. settle does not wake
    // sleepers, so paused workers have to be finished earlier.
    settle();
    setClock(nullptr);
}

void VirtualClock::pause(int milliseconds) {
    std::unique_lock lock(mutex_);
    if (interrupted_) return;
    Sleeper self{now_ + milliseconds, nextOrder_++};
    // The list points into this thread's stack. That holds because the entry is removed before
    // pause returns, by advance on a wake or below on an interrupt.
    sleepers_.push_back(&self);
    --running_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return self.woken || interrupted_; });
    // A woken sleeper was already erased and counted by advance; doing it again here would count
    // the worker twice.
    if (!self.woken) {
        std::erase(sleepers_, &self);
        ++running_;
    }
}

void VirtualClock::workerStarted() {
    std::lock_guard lock(mutex_);
    ++running_;
}

void VirtualClock::workerEnded() {
    std::lock_guard lock(mutex_);
    --running_;
    changed_.notify_all();
}

void VirtualClock::interrupt() {
    std::lock_guard lock(mutex_);
    // The flag is never lowered, so later pauses on this clock return at once.
    interrupted_ = true;
    changed_.notify_all();
}

void VirtualClock::waitQuiet(std::unique_lock<std::mutex>& lock) {
    // Real time only bounds a hang (a worker blocked outside the clock); it is no timing.
    if (!changed_.wait_for(lock, std::chrono::seconds(20), [&] { return running_ <= 0; }))
        ADD_FAILURE() << "virtual clock: workers still running after 20 s of real time";
}

void VirtualClock::settle() {
    std::unique_lock lock(mutex_);
    waitQuiet(lock);
}

void VirtualClock::advance(int milliseconds) {
    std::unique_lock lock(mutex_);
    const int64_t target = now_ + milliseconds;
    for (;;) {
        waitQuiet(lock);
        // Equal deadlines are settled by order, so whoever paused first wakes first. With sleepers
        // at 30 and 50, advance(50) from 0 wakes the first at 30; if it then pauses for 20, it is
        // due at 50 again but goes after the other one.
        auto next = std::min_element(sleepers_.begin(), sleepers_.end(),
                                     [](const Sleeper* a, const Sleeper* b) {
                                         return a->deadline != b->deadline
                                                    ? a->deadline < b->deadline
                                                    : a->order < b->order;
                                     });
        if (next == sleepers_.end() || (*next)->deadline > target) break;
        Sleeper* woken = *next;
        sleepers_.erase(next);
        now_ = std::max(now_, woken->deadline);
        woken->woken = true;
        // Counted here rather than by the woken thread: otherwise the next waitQuiet could see
        // zero before that thread has run at all.
        ++running_;
        changed_.notify_all();
    }
    now_ = target;
}

bool VirtualClock::advanceUntil(const std::function<bool()>& done, int limit) {
    for (int elapsed = 0; elapsed < limit; ++elapsed) {
        if (done()) return true;
        advance(1);
    }
    // The condition is tested before each step and once after the last, so a limit of 0 still
    // tests it once. It runs without the mutex held and may therefore call now().
    return done();
}

int64_t VirtualClock::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

int VirtualClock::sleeperCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(sleepers_.size());
}

} // namespace velmora::testing
