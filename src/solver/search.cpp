#include "solver/search.h"

#include "core/tile_codes.h"

#include <unordered_set>

namespace velmora::solver {
namespace {

// Codes that will never again let the block in.
constexpr bool isClosedForGood(int32_t code) {
    return code == tile::Wall || tile::isCrumbling(code) || code == tile::AltWall ||
           code == tile::Background || code == tile::OccupiedFloor ||
           code >= tile::SparkleFadeLast;
}

// True while every cell that still needs a visit lies in the block's reach: cells joined by
// anything that is not closed for good, with teleporters joining their pairs.
bool everyVisitStillReachable(const SettledState& state, const TeleportPairs& pairs) {
    std::array<bool, kCellCount> seen{};
    std::array<int16_t, kCellCount> queue{};
    size_t head = 0, tail = 0;
    const auto push = [&](int cell) {
        if (cell < 0 || seen[static_cast<size_t>(cell)]) return;
        seen[static_cast<size_t>(cell)] = true;
        queue[tail++] = static_cast<int16_t>(cell);
    };
    push(state.player);
    while (head < tail) {
        const int cell = queue[head++];
        for (Direction d : kDirections) {
            const int next = neighbourOf(cell, d);
            if (next >= 0 && !isClosedForGood(state.code(next))) push(next);
        }
        if (!tile::isTeleporter(state.code(cell))) continue;
        for (size_t j = 0; j < pairs.entries.size() && j < pairs.exits.size(); ++j)
            if (pairs.entries[j] == cell)
                for (Direction d : kDirections) push(neighbourOf(pairs.exits[j], d));
    }
    for (int cell = 0; cell < kCellCount; ++cell)
        if (tile::isUnfinished(state.code(cell)) && !seen[static_cast<size_t>(cell)]) return false;
    return true;
}

class Search {
public:
    // `lost` and `won`: boards already known to be lost or winnable, from earlier searches.
    // A search that starts from them reports no moves (probes only need the answer).
    Search(const TeleportPairs& pairs, std::unordered_set<uint64_t>& dead, uint64_t limit,
           const std::unordered_set<uint64_t>* lost = nullptr,
           const std::unordered_set<uint64_t>* won = nullptr)
        : pairs_(pairs), dead_(dead), lost_(lost), won_(won), limit_(limit) {}

    // Appends the winning moves in reverse order.
    bool run(const SettledState& state, std::string& reversed, int& counted) {
        if (isFinished(state)) return true;
        if (searched_ >= limit_) {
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
    uint64_t limit_;
    uint64_t searched_ = 0;
    bool gaveUp_ = false;
};

// Whether the level can still be finished from this board; nullopt when a bounded search
// could not tell. A search that ends without a finish has seen only lost boards (all of them
// lie within reach of a lost board), so they join `lost` for the probes that follow; a
// search that finds one may have set boards aside only because they looped onto its path.
std::optional<bool> stillWinnable(const SettledState& state, const TeleportPairs& pairs,
                                  std::unordered_set<uint64_t>& lost,
                                  std::unordered_set<uint64_t>& won) {
    constexpr uint64_t kProbeLimit = 10000;
    std::unordered_set<uint64_t> dead;
    Search probe(pairs, dead, kProbeLimit, &lost, &won);
    std::string ignored;
    int counted = 0;
    if (probe.run(state, ignored, counted)) {
        won.insert(probe.path().begin(), probe.path().end());
        return true;
    }
    if (probe.gaveUp()) return std::nullopt;
    lost.insert(dead.begin(), dead.end());
    return false;
}

} // namespace

Solution solve(const SettledState& start, const TeleportPairs& pairs) {
    constexpr uint64_t kUnbounded = ~0ull;
    std::unordered_set<uint64_t> dead;
    Search search(pairs, dead, kUnbounded);
    Solution solution;
    std::string reversed;
    solution.solved = search.run(start, reversed, solution.countedMoves);
    solution.moves.assign(reversed.rbegin(), reversed.rend());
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
            if (d != taken && stillWinnable(outcome->state, pairs, lost, won) == false) stranding = true;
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
