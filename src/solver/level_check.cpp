#include "solver/level_check.h"

#include "core/tiles/tile_kinds.h"
#include "core/tiles/tile_table.h"
#include "solver/board_memo.h"
#include "solver/winning_routes.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <thread>

namespace velmora::solver {
namespace {

// A tile a level may hold for nothing: of a kind the legend explains, not plain floor (the
// level is made of it) nor a crumbling wall piece (a wall).
bool isTile(int32_t code) {
    const std::optional<TileKind> kind = kindOf(code);
    return kind && *kind != TileKind::Floor && *kind != TileKind::Crumbling;
}

bool isWalkable(int32_t code) { return tile::tableRow(code).area == tile::Area::Play; }

void listRouteCells(const SettledState& start, const MovePath& routes, LevelCheck& check) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = start.cells[static_cast<size_t>(cell)];
        const bool visited = routes.visited.test(static_cast<size_t>(cell));
        if (isTile(code) && !visited && !routes.touched.test(static_cast<size_t>(cell)))
            check.unneededCells.push_back(cell);
        if (isWalkable(code) && !visited) check.unvisitedCells.push_back(cell);
    }
}

CheckAnswer answerOf(Verdict verdict) {
    switch (verdict) {
    case Verdict::Yes: return CheckAnswer::Winnable;
    case Verdict::No: return CheckAnswer::Unwinnable;
    case Verdict::OverBudget: break;
    }
    return CheckAnswer::Unknown;
}

// Told the answer and par of a winnable drawing before its routes are explored.
using Answered = std::function<void(const LevelCheck&)>;

// The whole check, from a shortest solution to where the winning routes go.
LevelCheck runCheck(const SettledState& start, const TeleportPairs& pairs, const CheckLimits& limits,
                    StopFlag stop, const Answered& answered) {
    const TimeBudget started = threadTime();
    const TimeBudget budget = limits.time;
    LevelCheck check;
    // The time and memory budgets bound the search, and the board count when one is given.
    constexpr uint64_t kAnyBoards = ~0ull;
    const uint64_t boards = limits.boards != 0 ? limits.boards : kAnyBoards;
    const ShortestSolution shortest = solveShortest(start, pairs, boards, stop, budget, limits.memoryBytes);
    check.answer = answerOf(shortest.solved);
    check.boardsSearched = shortest.boardsSearched;
    check.bytesHeld = shortest.bytesHeld;
    if (check.answer == CheckAnswer::Winnable) check.par = shortest.countedMoves;
    const TimeBudget left = budget - (threadTime() - started);
    const bool timeLeft = budget == TimeBudget::zero() || left > TimeBudget::zero();
    if (check.answer == CheckAnswer::Unknown || !timeLeft) return check;
    if (answered) {
        LevelCheck early = check;
        early.complete = false;
        early.processorTime = threadTime() - started;
        answered(early);
    }
    if (check.answer == CheckAnswer::Unwinnable) {
        check.reason = explainUnwinnable(start, pairs, budget == TimeBudget::zero() ? budget : left,
                                         limits.memoryBytes, stop);
        return check;
    }

    const WinningRoutes routes =
        exploreWinningRoutes(start, pairs, budget == TimeBudget::zero() ? budget : left, limits.memoryBytes, stop,
                             limits.boards);
    check.boardsSearched += routes.boardsSearched;
    check.bytesHeld = std::max(check.bytesHeld, routes.bytesHeld);
    // A complete exploration agrees with the shortest search; were it ever to differ, the
    // routes would describe a different level, so they are not shown.
    check.routesKnown = routes.complete && routes.winnable;
    if (check.routesKnown) listRouteCells(start, routes.cells, check);
    return check;
}

// checkLevel, telling `answered` the answer before the routes.
LevelCheck checkAnswering(const SettledState& start, const TeleportPairs& pairs, const CheckLimits& limits,
                          StopFlag stop, const Answered& answered) {
    const TimeBudget started = threadTime();
    LevelCheck check;
    try {
        check = runCheck(start, pairs, limits, stop, answered);
    } catch (const std::bad_alloc&) {
        // A machine with less free memory than the budget: unknown, as past the budget.
    }
    if (stop && stop->load()) {
        // What it found may be partial: only how far it got stands.
        LevelCheck ended;
        ended.stopped = true;
        ended.boardsSearched = check.boardsSearched;
        ended.bytesHeld = check.bytesHeld;
        check = std::move(ended);
    }
    check.processorTime = threadTime() - started;
    return check;
}

} // namespace

LevelCheck checkLevel(const SettledState& start, const TeleportPairs& pairs, const CheckLimits& limits,
                      StopFlag stop) {
    return checkAnswering(start, pairs, limits, stop, nullptr);
}

// ---- The checking thread

namespace {

struct Job {
    SettledState start;
    TeleportPairs pairs;
    uint64_t generation;
};

} // namespace

struct LevelChecker::Shared {
    explicit Shared(CheckLimits given) : limits(given) {}

    // The thread's body: one job at a time, the newest, until the owner leaves.
    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return quitting || pending.has_value(); });
            if (quitting) return;
            const Job job = std::move(*pending);
            pending.reset();
            // Under the lock that check() raises it under: a newer job's stop is never lost.
            stop.store(false);
            busy = true;
            current = job.generation;
            lock.unlock();
            LevelCheck check = checkAnswering(job.start, job.pairs, limits, &stop, [&](const LevelCheck& early) {
                std::lock_guard held(mutex);
                publish(job.generation, early);
            });
            lock.lock();
            busy = false;
            if (!check.stopped) publish(job.generation, std::move(check));
        }
    }

    // With the lock held: a result stands only for the newest drawing.
    void publish(uint64_t generation, LevelCheck check) {
        if (generation != newest) return;
        finished = std::move(check);
        finishedGeneration = generation;
    }

    const CheckLimits limits;
    std::atomic<bool> stop{false};  // raised for a newer drawing or the owner's leaving
    std::mutex mutex;                // guards everything below
    std::condition_variable wake;
    std::optional<Job> pending;
    uint64_t newest = 0;
    bool busy = false;
    uint64_t current = 0;  // the generation being checked, while busy
    bool quitting = false;
    std::optional<LevelCheck> finished;
    uint64_t finishedGeneration = 0;
    std::thread thread;  // runs run(), which never touches this member
};

LevelChecker::LevelChecker(CheckLimits limits) : shared_(std::make_unique<Shared>(limits)) {
    shared_->thread = std::thread([shared = shared_.get()] { shared->run(); });
}

LevelChecker::~LevelChecker() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->quitting = true;
        shared_->stop.store(true);
    }
    shared_->wake.notify_one();
    shared_->thread.join();
}

void LevelChecker::check(const SettledState& start, const TeleportPairs& pairs, uint64_t generation) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->pending = Job{start, pairs, generation};
        shared_->newest = generation;
        shared_->finished.reset();
        shared_->stop.store(true);
    }
    shared_->wake.notify_one();
}

std::optional<LevelCheck> LevelChecker::result() const {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->finished || shared_->finishedGeneration != shared_->newest) return std::nullopt;
    return shared_->finished;
}

uint64_t LevelChecker::newestGeneration() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->newest;
}

bool LevelChecker::running() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->busy || shared_->pending.has_value();
}

std::optional<uint64_t> LevelChecker::checking() const {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->busy) return std::nullopt;
    return shared_->current;
}

} // namespace velmora::solver
