#include "solver/search.h"

#include "core/tile_codes.h"

#include <queue>
#include <unordered_map>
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

constexpr uint64_t kRatingProbeBudget = 10000;

bool isStopped(StopFlag stop) { return stop && stop->load(std::memory_order_relaxed); }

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
        if (searched_ >= limit_ || isStopped(stop_)) {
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

// Everything the rules read, hashed twice with different mixes: two boards that differ
// collide in both halves with a chance of about one in 2^128.
struct StateKey {
    uint64_t first;
    uint64_t second;
    bool operator==(const StateKey&) const = default;
};

struct StateKeyHash {
    size_t operator()(const StateKey& key) const { return static_cast<size_t>(key.first); }
};

StateKey keyOf(const SettledState& state) {
    uint64_t second = 0x9E3779B97F4A7C15ull;
    const auto mix = [&second](uint64_t value) {
        second = (second ^ value) * 0xBF58476D1CE4E5B9ull;
        second ^= second >> 29;
    };
    for (size_t cell = 0; cell < state.cells.size(); cell += 8) {
        uint64_t word = 0;
        for (size_t i = 0; i < 8 && cell + i < state.cells.size(); ++i)
            word |= static_cast<uint64_t>(state.cells[cell + i]) << (8 * i);
        mix(word);
    }
    mix(static_cast<uint64_t>(state.player) << 16 | static_cast<uint64_t>(state.movesLeft + 1) << 8 |
        (state.gatePhase ? 1u : 0u) | (state.keys[0] ? 2u : 0u) | (state.keys[1] ? 4u : 0u) |
        (state.keys[2] ? 8u : 0u));
    return {hashOf(state), second};
}

// Visits still owed on a board: a lower bound on the counted moves left, as long as no
// move can visit more than one cell. Boosts visit many and teleports visit one for free,
// so while arrows or teleporters are on the board the bound is 0. A level may end with the
// block standing on a multi-visit floor it has not finished (its occupied form is not
// unfinished): the block's own cell owes nothing, and the last multi-visit floor reached
// may owe one visit less.
int visitsStillOwed(const SettledState& state) {
    int owed = 0;
    bool multiLeft = false;
    for (uint8_t code : state.cells) {
        if (tile::isArrow(code) || tile::isTeleporter(code)) return 0;
        if (tile::isMultiFloor(code)) {
            multiLeft = true;
            owed += code - tile::MultiFloor2 + 2;
        } else if (tile::isUnfinished(code)) {
            ++owed;
        }
    }
    return multiLeft ? owed - 1 : owed;
}

// Best first by counted moves spent plus visits still owed (A*). The bound never
// overestimates, and a board reached again for fewer moves is searched again, so the first
// finished board taken from the queue is a shortest finish. Among equal estimates the
// board with more moves spent goes first: it is closer to a finish.
class ShortestSearch {
public:
    ShortestSearch(const TeleportPairs& pairs, uint64_t budget, StopFlag stop)
        : pairs_(pairs), budget_(budget), stop_(stop) {}

    ShortestSolution run(const SettledState& start) {
        ShortestSolution result;
        reach(start, -1, 'x', 0);
        while (!queue_.empty()) {
            const Entry entry = queue_.top();
            queue_.pop();
            Node& node = nodes_[static_cast<size_t>(entry.index)];
            if (node.expanded || node.moves != entry.moves) continue;  // superseded
            node.expanded = true;
            if (isFinished(node.state)) {
                result.solved = Verdict::Yes;
                result.countedMoves = node.moves;
                result.moves = pathTo(entry.index);
                break;
            }
            if (result.boardsSearched == budget_ || isStopped(stop_)) {
                result.solved = Verdict::OverBudget;
                break;
            }
            ++result.boardsSearched;
            if (!everyVisitStillReachable(node.state, pairs_)) continue;
            const SettledState state = node.state;
            const int moves = node.moves;
            for (Direction d : kDirections)
                if (const auto outcome = applyMove(state, d, pairs_))
                    reach(outcome->state, entry.index, letterOf(d), moves + (outcome->counted ? 1 : 0));
        }
        return result;
    }

private:
    struct Node {
        SettledState state;
        int32_t parent;
        char letter;
        int moves;
        bool expanded = false;
    };
    struct Entry {
        int estimate;  // moves spent + visits owed
        int moves;
        int32_t index;
        bool operator<(const Entry& other) const {
            if (estimate != other.estimate) return estimate > other.estimate;
            return moves < other.moves;
        }
    };

    void reach(const SettledState& state, int32_t parent, char letter, int moves) {
        const auto [found, added] = index_.try_emplace(keyOf(state), static_cast<int32_t>(nodes_.size()));
        if (added) {
            nodes_.push_back({state, parent, letter, moves});
        } else {
            Node& known = nodes_[static_cast<size_t>(found->second)];
            if (known.moves <= moves) return;
            known.parent = parent;
            known.letter = letter;
            known.moves = moves;
            known.expanded = false;
        }
        queue_.push({moves + visitsStillOwed(state), moves, found->second});
    }

    std::string pathTo(int32_t index) const {
        std::string reversed;
        for (; nodes_[static_cast<size_t>(index)].parent >= 0; index = nodes_[static_cast<size_t>(index)].parent)
            reversed.push_back(nodes_[static_cast<size_t>(index)].letter);
        return {reversed.rbegin(), reversed.rend()};
    }

    const TeleportPairs& pairs_;
    uint64_t budget_;
    StopFlag stop_;
    std::vector<Node> nodes_;
    std::unordered_map<StateKey, int32_t, StateKeyHash> index_;
    std::priority_queue<Entry> queue_;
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

ShortestSolution solveShortest(const SettledState& start, const TeleportPairs& pairs,
                               uint64_t stateBudget, StopFlag stop) {
    return ShortestSearch(pairs, stateBudget, stop).run(start);
}

std::optional<Direction> firstShortestMove(const SettledState& state, const TeleportPairs& pairs,
                                           uint64_t stateBudget) {
    const ShortestSolution shortest = solveShortest(state, pairs, stateBudget);
    if (shortest.solved != Verdict::Yes || shortest.moves.empty()) return std::nullopt;
    return directionOfLetter(shortest.moves.front());
}

Verdict stillWinnable(const SettledState& state, const TeleportPairs& pairs, uint64_t stateBudget,
                      StopFlag stop) {
    std::unordered_set<uint64_t> lost;
    std::unordered_set<uint64_t> won;
    return probeWinnable(state, pairs, lost, won, stateBudget, stop);
}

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
