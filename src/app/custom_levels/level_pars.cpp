/*
 * Solves queued levels one at a time on a worker and keeps the answers by content hash. ask fills
 * the queue and launches a run if none is under way; the run goes on until the queue is empty or
 * pause stops it. The mutex guards the queue, its hashes, the answers and busy_, but is not held
 * during a search, so the main thread can read answers meanwhile.
 */
#include "app/custom_levels/level_pars.h"

#include "solver/settled_model.h"

namespace velmora {

ParAnswer searchPar(const LevelFile& level, const std::atomic<bool>& stop, solver::TimeBudget timeBudget) {
    const solver::SettledState start = solver::stateFromCodes(level.codes, level.moves);
    const solver::ShortestSolution shortest =
        solver::solveShortest(start, teleportPairsOf(level), solver::kShortestBudget, &stop, timeBudget);
    switch (shortest.solved) {
    case solver::Verdict::Yes: return {ParAnswer::Kind::Proven, shortest.countedMoves};
    case solver::Verdict::No: return {ParAnswer::Kind::Unwinnable, 0};
    case solver::Verdict::OverBudget: break;
    }
    return {ParAnswer::Kind::Unproven, 0};
}

ParSearch::ParSearch(solver::TimeBudget timeBudget)
    : timeBudget_(timeBudget), worker_("parSearch", [this] { run(); }) {}

ParSearch::~ParSearch() { pause(); }

void ParSearch::ask(const std::vector<std::pair<uint64_t, LevelFile>>& levels) {
    bool launch = false;
    {
        std::lock_guard lock(mutex_);
        for (const auto& asked : levels) {
            // The insert both tests and records the hash. Answers are looked up first, so an
            // answered level leaves no hash behind in waitingHashes_.
            if (answers_.contains(asked.first) || !waitingHashes_.insert(asked.first).second) continue;
            waiting_.push_back(asked);
        }
        // Decided under the lock that run holds when it finds the queue empty and clears busy_:
        // either the current run sees the new levels or this call launches another, so none is
        // left stranded.
        launch = !waiting_.empty() && !busy_;
        if (launch) busy_ = true;
    }
    if (launch) worker_.launch();
}

std::optional<ParAnswer> ParSearch::answerFor(uint64_t hash) const {
    std::lock_guard lock(mutex_);
    const auto found = answers_.find(hash);
    if (found == answers_.end()) return std::nullopt;
    return found->second;
}

bool ParSearch::busy() const {
    std::lock_guard lock(mutex_);
    return busy_;
}

void ParSearch::pause() {
    {
        std::lock_guard lock(mutex_);
        // The stop flag is raised only for a run that will lower it again; raised while idle, it
        // would make the next run throw away its queue at once.
        if (busy_) {
            waiting_.clear();
            waitingHashes_.clear();
            stopRunning_ = true;
        }
    }
    // A run that ended by itself still has its thread to join: one left unjoined at exit is
    // a leaked thread.
    worker_.wait();
}

void ParSearch::wait() { worker_.wait(); }

void ParSearch::run() {
    for (;;) {
        std::pair<uint64_t, LevelFile> next;
        {
            std::lock_guard lock(mutex_);
            if (waiting_.empty() || stopRunning_) {
                waiting_.clear();
                waitingHashes_.clear();
                stopRunning_ = false;
                busy_ = false;
                return;
            }
            next = std::move(waiting_.front());
            waiting_.pop_front();
            waitingHashes_.erase(next.first);
        }
        const ParAnswer found = searchPar(next.second, stopRunning_, timeBudget_);
        std::lock_guard lock(mutex_);
        // Stopped: what it found is no answer; the level is asked again when shown again.
        if (!stopRunning_) answers_[next.first] = found;
    }
}

} // namespace velmora
