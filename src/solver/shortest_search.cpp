// Shortest solutions: best first (A*) over settled boards, each kept packed in a memo.
#include "solver/search.h"

#include "core/tile_codes.h"
#include "solver/move_bound.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>
#include <queue>
#include <vector>

namespace velmora::solver {
namespace {

// A board as the bytes that can still change: every cell but those no rule ever writes on
// (walls and background: tile::neverChanges) and the block's cell, then the block's cell, the move budget, the
// gate phase and the keys. One exception: a slide that starts under the block without a
// counted move (the block resting on an ice gate, or a captured board) and ends on an arrow
// turns the cell it was entered from to ice, whatever it was; so the neighbours of ice
// gates, and of the block when it stands on a slide's start, are kept too.
class BoardPacking {
public:
    explicit BoardPacking(const SettledState& start) : template_(start) {
        std::array<bool, kCellCount> kept{};
        const auto keepAround = [&kept](int cell) {
            for (Direction d : kDirections)
                if (const int next = neighbourOf(cell, d); next >= 0) kept[static_cast<size_t>(next)] = true;
        };
        for (int cell = 0; cell < kCellCount; ++cell) {
            const int32_t code = start.cells[static_cast<size_t>(cell)];
            if (!tile::neverChanges(code)) kept[static_cast<size_t>(cell)] = true;
            if (tile::isIceGate(code)) keepAround(cell);
        }
        // The block's cell reads as wall once its floor has crumbled under it, yet it may be
        // entered again after a slide turns it to ice.
        kept[static_cast<size_t>(start.player)] = true;
        if (rules::startsSlide(start.code(start.player))) keepAround(start.player);
        for (int cell = 0; cell < kCellCount; ++cell)
            if (kept[static_cast<size_t>(cell)]) cells_.push_back(static_cast<int16_t>(cell));
    }

    size_t size() const { return cells_.size() + kFields; }
    // The cells kept: every other one is wall for good.
    CellList cells() const { return cells_; }

    void pack(const SettledState& state, uint8_t* out) const {
        for (size_t i = 0; i < cells_.size(); ++i) out[i] = state.cells[static_cast<size_t>(cells_[i])];
        out += cells_.size();
        out[0] = static_cast<uint8_t>(state.player & 0xFF);
        out[1] = static_cast<uint8_t>(state.player >> 8);
        out[2] = static_cast<uint8_t>(state.movesLeft + 1);
        out[3] = static_cast<uint8_t>((state.gatePhase ? 1u : 0u) | (state.keys[0] ? 2u : 0u) |
                                      (state.keys[1] ? 4u : 0u) | (state.keys[2] ? 8u : 0u));
    }

    SettledState unpack(const uint8_t* in) const {
        SettledState state = template_;
        for (size_t i = 0; i < cells_.size(); ++i) state.cells[static_cast<size_t>(cells_[i])] = in[i];
        in += cells_.size();
        state.player = static_cast<int16_t>(in[0] | in[1] << 8);
        state.movesLeft = static_cast<int8_t>(in[2] - 1);
        state.gatePhase = (in[3] & 1u) != 0;
        state.keys = {(in[3] & 2u) != 0, (in[3] & 4u) != 0, (in[3] & 8u) != 0};
        return state;
    }

private:
    static constexpr size_t kFields = 4;
    SettledState template_;
    std::vector<int16_t> cells_;
};

// The processor time the calling thread has used.
TimeBudget threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::duration_cast<TimeBudget>(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

uint64_t hashOfBytes(const uint8_t* bytes, size_t size) {
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ size;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    }
    uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    hash = (hash ^ tail) * 0x94D049BB133111EBull;
    return hash ^ (hash >> 29);
}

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
                   StopFlag stop, TimeBudget timeBudget, int weight = 1)
        : start_(start), pairs_(pairs), budget_(budget), stop_(stop), timeBudget_(timeBudget), weight_(weight),
          started_(threadTime()), packing_(start), graph_(packing_.cells(), pairs),
          packed_(packing_.size()) {
        slots_.assign(1u << 12, kEmpty);
    }

    ShortestSolution run() {
        ShortestSolution result;
        reach(start_, -1, 'x', 0, 0);
        while (!queue_.empty()) {
            const uint64_t entry = queue_.top();
            queue_.pop();
            const auto index = static_cast<int32_t>(entry & 0xFFFFFFFFu);
            const int moves = static_cast<int>((entry >> 32) & 0xFFFFu);
            const int estimate = 0xFFFF - static_cast<int>(entry >> 48);
            if (nodes_[static_cast<size_t>(index)].expanded || nodes_[static_cast<size_t>(index)].moves != moves)
                continue;  // superseded
            const SettledState state = packing_.unpack(boardAt(index));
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
            if (result.boardsSearched == budget_ || (stop_ && stop_->load(std::memory_order_relaxed)) ||
                pastDeadline(result.boardsSearched)) {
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
    // The clock is read every few hundred boards only.
    bool pastDeadline(uint64_t searched) const {
        return timeBudget_ != TimeBudget::zero() && searched % 256 == 0 && threadTime() - started_ >= timeBudget_;
    }

    static constexpr int32_t kEmpty = -1;
    static constexpr int16_t kUnknown = -1;  // not yet worked out
    static constexpr int16_t kLost = INT16_MAX;  // a board from which no finish exists

    struct Node {
        int32_t parent;
        uint16_t moves;
        int16_t bound;  // movesStillNeeded, kUnknown or kLost
        char letter;
        bool expanded;
    };

    // Packed boards live in blocks that never move, so the memo grows without copying.
    static constexpr size_t kBlockBoards = 1u << 14;
    const uint8_t* boardAt(int32_t index) const {
        const auto i = static_cast<size_t>(index);
        return blocks_[i / kBlockBoards].data() + (i % kBlockBoards) * packed_.size();
    }
    // Keeps the packed board of the node just added.
    void store(const std::vector<uint8_t>& packed) {
        const size_t i = nodes_.size() - 1;
        if (i % kBlockBoards == 0) blocks_.emplace_back(kBlockBoards * packed.size());
        std::memcpy(blocks_.back().data() + (i % kBlockBoards) * packed.size(), packed.data(), packed.size());
    }

    // A board reached from one with the estimate `from`: queued on that estimate, which is
    // no more than its own (the parent's bound is no more than this move plus the board's
    // true distance), and on its own bound once that is known.
    void reach(const SettledState& state, int32_t parent, char letter, int moves, int from) {
        packing_.pack(state, packed_.data());
        const uint64_t hash = hashOfBytes(packed_.data(), packed_.size());
        const size_t slot = find(hash);
        int32_t index = slots_[slot];
        if (index == kEmpty) {
            index = static_cast<int32_t>(nodes_.size());
            nodes_.push_back({parent, static_cast<uint16_t>(moves), kUnknown, letter, false});
            hashes_.push_back(hash);
            store(packed_);
            slots_[slot] = index;
            if (nodes_.size() * 2 > slots_.size()) grow();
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

    void push(int32_t index, int estimate, int moves) {
        queue_.push((0xFFFFull - static_cast<uint64_t>(estimate)) << 48 | static_cast<uint64_t>(moves) << 32 |
                    static_cast<uint32_t>(index));
    }

    // The slot holding the packed board, or the empty slot where it belongs.
    size_t find(uint64_t hash) const {
        const size_t mask = slots_.size() - 1;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const int32_t index = slots_[slot];
            if (index == kEmpty) return slot;
            if (hashes_[static_cast<size_t>(index)] == hash &&
                std::memcmp(boardAt(index), packed_.data(), packed_.size()) == 0)
                return slot;
        }
    }

    void grow() {
        slots_.assign(slots_.size() * 2, kEmpty);
        const size_t mask = slots_.size() - 1;
        for (size_t index = 0; index < nodes_.size(); ++index) {
            size_t slot = hashes_[index] & mask;
            while (slots_[slot] != kEmpty) slot = (slot + 1) & mask;
            slots_[slot] = static_cast<int32_t>(index);
        }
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
    TimeBudget started_;
    BoardPacking packing_;
    CellGraph graph_;
    std::vector<uint8_t> packed_;  // the board being looked up
    std::vector<std::vector<uint8_t>> blocks_;  // packed boards by node, kBlockBoards a block
    std::vector<uint64_t> hashes_;
    std::vector<Node> nodes_;
    std::vector<int32_t> slots_;  // open addressing: node indices
    std::priority_queue<uint64_t> queue_;  // estimate (low first), then moves (high first)
};

} // namespace

ShortestSolution solveShortest(const SettledState& start, const TeleportPairs& pairs,
                               uint64_t stateBudget, StopFlag stop, TimeBudget timeBudget) {
    return ShortestSearch(start, pairs, stateBudget, stop, timeBudget).run();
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
