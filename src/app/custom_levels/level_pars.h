#pragma once
// The par of levels from files, proven off the main thread: the custom-levels screen asks
// for the levels it lists, its worker solves them one at a time, each within a time budget,
// and keeps every answer by content hash for the rest of the run. The main thread asks and
// reads plain answers; the worker touches nothing else.
#include "core/time/worker.h"
#include "levels/format/level_file.h"
#include "solver/search.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace velmora {

struct ParAnswer {
    enum class Kind { Proven, Unwinnable, Unproven };
    Kind kind = Kind::Unproven;
    int32_t moves = 0;  // the par, when proven
    bool operator==(const ParAnswer&) const = default;
};

// A level's search: the shortest search of the hint, with a budget of its own in the
// thread's processor time. Past it the par stays unproven: a guess would be worse.
ParAnswer searchPar(const LevelFile& level, const std::atomic<bool>& stop,
                    solver::TimeBudget timeBudget);

inline constexpr solver::TimeBudget kParTimeBudget{2'000'000};

class ParSearch {
public:
    explicit ParSearch(solver::TimeBudget timeBudget = kParTimeBudget);
    ~ParSearch();
    ParSearch(const ParSearch&) = delete;
    ParSearch& operator=(const ParSearch&) = delete;

    // Main thread: levels to solve, in this order, after those already waiting; a level
    // answered or waiting already is not asked twice.
    void ask(const std::vector<std::pair<uint64_t, LevelFile>>& levels);
    std::optional<ParAnswer> answerFor(uint64_t hash) const;
    // Whether a level is waiting or being solved.
    bool busy() const;
    // Drops the levels still waiting and stops the one being solved (it is asked again the
    // next time), then waits for the worker: while the list is not shown, and on every way
    // out.
    void pause();
    // Returns once every level asked so far is answered (tests).
    void wait();

private:
    void run();

    const solver::TimeBudget timeBudget_;
    mutable std::mutex mutex_;
    std::deque<std::pair<uint64_t, LevelFile>> waiting_;
    std::set<uint64_t> waitingHashes_;  // those of waiting_: a list of thousands asks in batches
    std::map<uint64_t, ParAnswer> answers_;
    bool busy_ = false;  // a run is under way or about to start
    std::atomic<bool> stopRunning_{false};
    Worker worker_;
};

} // namespace velmora
