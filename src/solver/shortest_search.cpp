// Shortest solutions: best first (A*) over settled boards, each kept packed in a memo.
#include "solver/search.h"

#include "solver/board_memo.h"
#include "solver/move_bound.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace velmora::solver {
namespace {

// Best first by counted moves spent plus movesStillNeeded (A*). The bound never
// overestimates, and a board reached again for fewer moves is searched again, so the first
// finished board taken from the queue is a shortest finish. With a weight above one the
// bound counts that many times (weighted A*): the finish found is no longer proven shortest,
// but it comes after far fewer boards, and an exhausted queue still proves the level lost. Among equal estimates the
// board with more moves spent goes first: it is closer to a finish. Boards are told apart
// by all their packed bytes, not by a hash alone.
class ShortestSearch {
public:
    ShortestSearch(const SettledState& start, const TeleportPairs& pairs, uint64_t budget,
                   StopFlag stop, TimeBudget timeBudget, int weight = 1, uint64_t memoryBudget = 0)
        : start_(start), pairs_(pairs), budget_(budget), stop_(stop), timeBudget_(timeBudget), weight_(weight),
          memoryBudget_(memoryBudget), started_(threadTime()), memo_(start), graph_(memo_.packing().cells(), pairs) {}

    ShortestSolution run() {
        ShortestSolution result;
        reach(start_, -1, 'x', 0, 0);
        while (!queue_.empty()) {
            std::pop_heap(queue_.begin(), queue_.end());
            const uint64_t entry = queue_.back();
            queue_.pop_back();
            const auto index = static_cast<int32_t>(entry & 0xFFFFFFFFu);
            const int moves = static_cast<int>((entry >> 32) & 0xFFFFu);
            const int estimate = 0xFFFF - static_cast<int>(entry >> 48);
            if (nodes_[static_cast<size_t>(index)].expanded || nodes_[static_cast<size_t>(index)].moves != moves)
                continue;  // superseded
            const SettledState state = memo_.board(index);
            Node& node = nodes_[static_cast<size_t>(index)];
            if (node.bound == kUnknown)
                node.bound = static_cast<int16_t>(std::min(movesStillNeeded(state, graph_), int{kLost}));
            if (node.bound == kLost) continue;
            if (moves + weight_ * node.bound > estimate) {  // queued on its parent's estimate
                push(index, moves + weight_ * node.bound, moves);
                continue;
            }
            node.expanded = true;
            if (isFinished(state)) {
                result.solved = Verdict::Yes;
                result.countedMoves = moves;
                result.moves = pathTo(index);
                break;
            }
            result.bytesHeld = std::max<uint64_t>(result.bytesHeld, bytesHeld());
            result.stoppedBy = limitReached(result.boardsSearched);
            if (result.stoppedBy != SearchLimit::None) {
                result.solved = Verdict::OverBudget;
                break;
            }
            ++result.boardsSearched;
            for (Direction d : kDirections)
                if (const auto outcome = applyMove(state, d, pairs_))
                    reach(outcome->state, index, letterOf(d), moves + (outcome->counted ? 1 : 0), estimate);
        }
        return result;
    }

private:
    SearchLimit limitReached(uint64_t searched) const {
        if (searched == budget_) return SearchLimit::States;
        if (stop_ && stop_->load(std::memory_order_relaxed)) return SearchLimit::Stopped;
        if (pastDeadline(searched)) return SearchLimit::Time;
        if (pastMemoryBudget()) return SearchLimit::Memory;
        return SearchLimit::None;
    }

    // The clock is read every few hundred boards only.
    bool pastDeadline(uint64_t searched) const {
        return timeBudget_ != TimeBudget::zero() && searched % 256 == 0 && threadTime() - started_ >= timeBudget_;
    }

    // The tables, and what the next growth of any of them may add before the old room is
    // given back: a board expanded adds at most four entries to each.
    size_t bytesHeld() const { return memo_.bytesHeld() + bytesOf(nodes_) + bytesOf(queue_); }
    bool pastMemoryBudget() const {
        return memoryBudget_ != 0 &&
               bytesHeld() + memo_.growthHeadroom() + 2 * bytesOf(nodes_) + 2 * bytesOf(queue_) > memoryBudget_;
    }

    static constexpr int16_t kUnknown = -1;  // not yet worked out
    static constexpr int16_t kLost = INT16_MAX;  // a board from which no finish exists

    struct Node {
        int32_t parent;
        uint16_t moves;
        int16_t bound;  // movesStillNeeded, kUnknown or kLost
        char letter;
        bool expanded;
    };

    // A board reached from one with the estimate `from`: queued on that estimate, which is
    // no more than its own (the parent's bound is no more than this move plus the board's
    // true distance), and on its own bound once that is known.
    void reach(const SettledState& state, int32_t parent, char letter, int moves, int from) {
        const auto [index, added] = memo_.insert(state);
        if (added) {
            nodes_.push_back({parent, static_cast<uint16_t>(moves), kUnknown, letter, false});
        } else {
            Node& known = nodes_[static_cast<size_t>(index)];
            if (known.moves <= moves) return;
            known.parent = parent;
            known.letter = letter;
            known.moves = static_cast<uint16_t>(moves);
            known.expanded = false;
        }
        const int16_t bound = nodes_[static_cast<size_t>(index)].bound;
        if (bound == kLost) return;
        push(index, bound == kUnknown ? std::max(from, moves) : moves + weight_ * bound, moves);
    }

    // Estimate (low first), then moves (high first), in a max-heap.
    void push(int32_t index, int estimate, int moves) {
        queue_.push_back((0xFFFFull - static_cast<uint64_t>(estimate)) << 48 | static_cast<uint64_t>(moves) << 32 |
                         static_cast<uint32_t>(index));
        std::push_heap(queue_.begin(), queue_.end());
    }

    std::string pathTo(int32_t index) const {
        std::string reversed;
        for (; nodes_[static_cast<size_t>(index)].parent >= 0; index = nodes_[static_cast<size_t>(index)].parent)
            reversed.push_back(nodes_[static_cast<size_t>(index)].letter);
        return {reversed.rbegin(), reversed.rend()};
    }

    const SettledState& start_;
    const TeleportPairs& pairs_;
    uint64_t budget_;
    StopFlag stop_;
    TimeBudget timeBudget_;
    int weight_;
    uint64_t memoryBudget_;
    TimeBudget started_;
    BoardMemo memo_;  // boards by node index
    CellGraph graph_;
    std::vector<Node> nodes_;
    std::vector<uint64_t> queue_;  // a heap
};

} // namespace

ShortestSolution solveShortest(const SettledState& start, const TeleportPairs& pairs,
                               uint64_t stateBudget, StopFlag stop, TimeBudget timeBudget, uint64_t memoryBudget) {
    return ShortestSearch(start, pairs, stateBudget, stop, timeBudget, 1, memoryBudget).run();
}

AnyWin findNearWin(const SettledState& state, const TeleportPairs& pairs, uint64_t stateBudget,
                   StopFlag stop, TimeBudget timeBudget) {
    constexpr int kWeight = 3;
    const ShortestSolution near = ShortestSearch(state, pairs, stateBudget, stop, timeBudget, kWeight).run();
    AnyWin win;
    win.found = near.solved;
    if (!near.moves.empty()) win.firstMove = directionOfLetter(near.moves.front());
    return win;
}

std::optional<Direction> firstShortestMove(const SettledState& state, const TeleportPairs& pairs,
                                           uint64_t stateBudget) {
    const ShortestSolution shortest = solveShortest(state, pairs, stateBudget);
    if (shortest.solved != Verdict::Yes || shortest.moves.empty()) return std::nullopt;
    return directionOfLetter(shortest.moves.front());
}

} // namespace velmora::solver
