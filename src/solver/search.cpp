#include "solver/search.h"

#include "solver/move_bound.h"

#include <unordered_set>

namespace velmora::solver {
namespace {

constexpr uint64_t kRatingProbeBudget = 10000;

class Search {
public:
    // `lost` and `won`: boards already known to be lost or winnable, from earlier searches.
    // A search that starts from them reports no moves (probes only need the answer).
    Search(const TeleportPairs& pairs, std::unordered_set<uint64_t>& dead, uint64_t limit,
           const std::unordered_set<uint64_t>* lost = nullptr,
           const std::unordered_set<uint64_t>* won = nullptr, StopFlag stop = nullptr)
        : pairs_(pairs), dead_(dead), lost_(lost), won_(won), stop_(stop), limit_(limit) {}

    // Appends the winning moves in reverse order.
    bool run(const SettledState& state, std::string& reversed, int& counted) {
        if (isFinished(state)) return true;
        if (searched_ >= limit_ || (stop_ && stop_->load(std::memory_order_relaxed))) {
            gaveUp_ = true;
            return false;
        }
        const uint64_t hash = hashOf(state);
        if (dead_.contains(hash) || onPath_.contains(hash) || (lost_ && lost_->contains(hash)))
            return false;
        if (won_ && won_->contains(hash)) return true;
        ++searched_;
        if (!everyVisitStillReachable(state, pairs_)) {
            dead_.insert(hash);
            return false;
        }
        onPath_.insert(hash);
        for (Direction d : kDirections) {
            const auto outcome = applyMove(state, d, pairs_);
            if (!outcome) continue;
            if (run(outcome->state, reversed, counted)) {
                reversed.push_back(letterOf(d));
                counted += outcome->counted ? 1 : 0;
                return true;
            }
        }
        onPath_.erase(hash);
        // A board left unsolved only because the search gave up is not known to be lost.
        if (!gaveUp_) dead_.insert(hash);
        return false;
    }

    uint64_t searched() const { return searched_; }
    // After a finish: the boards on the way to it.
    const std::unordered_set<uint64_t>& path() const { return onPath_; }
    bool gaveUp() const { return gaveUp_; }

private:
    const TeleportPairs& pairs_;
    std::unordered_set<uint64_t>& dead_;
    const std::unordered_set<uint64_t>* lost_;
    const std::unordered_set<uint64_t>* won_;
    std::unordered_set<uint64_t> onPath_;
    StopFlag stop_;
    uint64_t limit_;
    uint64_t searched_ = 0;
    bool gaveUp_ = false;
};

// Whether the level can still be finished from this board; nullopt when a bounded search
// could not tell. A search that ends without a finish has seen only lost boards (all of them
// lie within reach of a lost board), so they join `lost` for the probes that follow; a
// search that finds one may have set boards aside only because they looped onto its path.
Verdict probeWinnable(const SettledState& state, const TeleportPairs& pairs,
                      std::unordered_set<uint64_t>& lost, std::unordered_set<uint64_t>& won,
                      uint64_t budget, StopFlag stop = nullptr) {
    std::unordered_set<uint64_t> dead;
    Search probe(pairs, dead, budget, &lost, &won, stop);
    std::string ignored;
    int counted = 0;
    if (probe.run(state, ignored, counted)) {
        won.insert(probe.path().begin(), probe.path().end());
        return Verdict::Yes;
    }
    if (probe.gaveUp()) return Verdict::OverBudget;
    lost.insert(dead.begin(), dead.end());
    return Verdict::No;
}

} // namespace

Verdict stillWinnable(const SettledState& state, const TeleportPairs& pairs, uint64_t stateBudget,
                      StopFlag stop) {
    std::unordered_set<uint64_t> lost;
    std::unordered_set<uint64_t> won;
    return probeWinnable(state, pairs, lost, won, stateBudget, stop);
}

AnyWin findAnyWin(const SettledState& state, const TeleportPairs& pairs, uint64_t stateBudget,
                  StopFlag stop) {
    std::unordered_set<uint64_t> dead;
    Search search(pairs, dead, stateBudget, nullptr, nullptr, stop);
    std::string reversed;
    int counted = 0;
    AnyWin win;
    if (search.run(state, reversed, counted)) {
        win.found = Verdict::Yes;
        if (!reversed.empty()) win.firstMove = directionOfLetter(reversed.back());
    } else {
        win.found = search.gaveUp() ? Verdict::OverBudget : Verdict::No;
    }
    return win;
}

Solution solve(const SettledState& start, const TeleportPairs& pairs, uint64_t stateBudget) {
    std::unordered_set<uint64_t> dead;
    Search search(pairs, dead, stateBudget);
    Solution solution;
    std::string reversed;
    solution.solved = search.run(start, reversed, solution.countedMoves);
    solution.moves.assign(reversed.rbegin(), reversed.rend());
    solution.gaveUp = search.gaveUp();
    solution.statesSearched = search.searched();
    solution.deadStates = dead.size();
    return solution;
}

Difficulty rateSolution(const SettledState& start, const TeleportPairs& pairs,
                        const Solution& solution) {
    Difficulty rating;
    if (solution.statesSearched > 0)
        rating.deadShare = static_cast<double>(solution.deadStates) /
                           static_cast<double>(solution.statesSearched);
    std::unordered_set<uint64_t> lost;
    std::unordered_set<uint64_t> won;
    for (SettledState on = start; char letter : solution.moves) {
        on = applyMove(on, *directionOfLetter(letter), pairs)->state;
        won.insert(hashOf(on));
    }
    SettledState state = start;
    for (char letter : solution.moves) {
        const Direction taken = *directionOfLetter(letter);
        std::unordered_set<uint64_t> outcomes;
        bool stranding = false;
        for (Direction d : kDirections) {
            const auto outcome = applyMove(state, d, pairs);
            if (!outcome || !outcomes.insert(hashOf(outcome->state)).second) continue;
            if (d != taken && probeWinnable(outcome->state, pairs, lost, won, kRatingProbeBudget) == Verdict::No)
                stranding = true;
        }
        if (outcomes.size() > 1) ++rating.choicePoints;
        if (stranding) ++rating.decisions;
        state = applyMove(state, taken, pairs)->state;
    }
    rating.score = rating.decisions * (1.0 + 3.0 * rating.deadShare);
    return rating;
}

std::optional<SettledState> replay(const SettledState& start, const TeleportPairs& pairs,
                                   const std::string& moves) {
    SettledState state = start;
    for (char letter : moves) {
        const auto d = directionOfLetter(letter);
        if (!d) return std::nullopt;
        if (auto outcome = applyMove(state, *d, pairs)) state = outcome->state;
    }
    return state;
}

} // namespace velmora::solver
