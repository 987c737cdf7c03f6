#include "solver/winning_routes.h"

#include "solver/board_memo.h"
#include "solver/move_bound.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora::solver {
namespace {

enum class Kind : uint8_t {
    Finished,  // a route ends here
    Lost,      // proven lost by the bound: not expanded
    Open,      // expanded; `next` holds where its keys lead
};

constexpr int32_t kNoBoard = -1;

class RouteSearch {
public:
    RouteSearch(const SettledState& start, const TeleportPairs& pairs, TimeBudget time, uint64_t memoryBudget,
                StopFlag stop, uint64_t boardBudget)
        : start_(start), pairs_(pairs), time_(time), memoryBudget_(memoryBudget), boardBudget_(boardBudget), stop_(stop),
          started_(threadTime()), memo_(start), graph_(memo_.packing().cells(), pairs) {}

    WinningRoutes run() {
        WinningRoutes routes;
        routes.complete = explore() && markWinning() && traceWinningMoves();
        routes.boardsSearched = kinds_.size();
        routes.bytesHeld = bytesHeld_;
        if (!routes.complete) return routes;
        routes.winnable = winning_[0] != 0;
        routes.cells = cells_;
        if (routes.winnable) routes.cells.visited.set(static_cast<size_t>(start_.player));
        return routes;
    }

private:
    // Breadth first: the memo numbers boards in the order met, which is the order to look at
    // them in.
    bool explore() {
        memo_.insert(start_);
        for (size_t index = 0; index < memo_.size(); ++index) {
            if (boardBudget_ != 0 && index >= boardBudget_) return false;
            if (outOfBudget(index, memo_.bytesHeld() + bytesOf(kinds_) + bytesOf(next_),
                            memo_.growthHeadroom() + 2 * bytesOf(kinds_) + 2 * bytesOf(next_)))
                return false;
            const SettledState state = memo_.board(static_cast<int32_t>(index));
            const Kind kind = kindOf(state);
            kinds_.push_back(kind);
            next_.push_back({kNoBoard, kNoBoard, kNoBoard, kNoBoard});
            if (kind != Kind::Open) continue;
            for (Direction d : kDirections)
                if (const auto outcome = applyMove(state, d, pairs_))
                    next_.back()[static_cast<size_t>(d)] = memo_.insert(outcome->state).index;
        }
        return true;
    }

    Kind kindOf(const SettledState& state) const {
        if (isFinished(state)) return Kind::Finished;
        const int needed = movesStillNeeded(state, graph_);
        if (needed >= kNoFinish || (state.movesLeft >= 0 && needed > state.movesLeft)) return Kind::Lost;
        return Kind::Open;
    }

    // The boards a finish can be reached from: backwards from the finished ones, over the
    // moves reversed (kept as lists by target).
    bool markWinning() {
        const size_t count = kinds_.size();
        size_t moves = 0;
        for (const auto& keys : next_) moves += static_cast<size_t>(std::count_if(keys.begin(), keys.end(), [](int32_t n) { return n != kNoBoard; }));
        // The lists by target, where each is filled up to, the marks and the boards to do.
        const size_t more = (2 * count + 1) * sizeof(uint32_t) + moves * sizeof(int32_t) + count + count * sizeof(int32_t);
        if (outOfBudget(0, memo_.bytesHeld() + bytesOf(kinds_) + bytesOf(next_) + more, 0)) return false;

        std::vector<uint32_t> firstFrom(count + 1, 0);  // by target: where its sources start
        for (const auto& keys : next_)
            for (int32_t target : keys)
                if (target != kNoBoard) ++firstFrom[static_cast<size_t>(target) + 1];
        for (size_t i = 0; i < count; ++i) firstFrom[i + 1] += firstFrom[i];
        std::vector<int32_t> sources(moves);
        std::vector<uint32_t> filled(firstFrom.begin(), firstFrom.end() - 1);
        for (size_t from = 0; from < count; ++from)
            for (int32_t target : next_[from])
                if (target != kNoBoard) sources[filled[static_cast<size_t>(target)]++] = static_cast<int32_t>(from);

        winning_.assign(count, 0);
        std::vector<int32_t> todo;
        for (size_t i = 0; i < count; ++i)
            if (kinds_[i] == Kind::Finished) {
                winning_[i] = 1;
                todo.push_back(static_cast<int32_t>(i));
            }
        while (!todo.empty()) {
            const auto target = static_cast<size_t>(todo.back());
            todo.pop_back();
            for (uint32_t s = firstFrom[target]; s < firstFrom[target + 1]; ++s) {
                const auto from = static_cast<size_t>(sources[s]);
                if (winning_[from] || kinds_[from] != Kind::Open) continue;
                winning_[from] = 1;
                todo.push_back(sources[s]);
            }
        }
        return !stopped();
    }

    // Each move from a board that can still win into one that can, played again with its path.
    bool traceWinningMoves() {
        for (size_t from = 0; from < kinds_.size(); ++from) {
            if (!winning_[from] || kinds_[from] != Kind::Open) continue;
            if (outOfBudget(from, 0, 0)) return false;
            const SettledState state = memo_.board(static_cast<int32_t>(from));
            for (Direction d : kDirections) {
                const int32_t target = next_[from][static_cast<size_t>(d)];
                if (target != kNoBoard && winning_[static_cast<size_t>(target)]) applyMove(state, d, pairs_, cells_);
            }
        }
        return true;
    }

    bool stopped() const { return stop_ && stop_->load(std::memory_order_relaxed); }

    // Stop, time (read every few hundred boards) and memory: what the tables hold and the most
    // their next growth may add.
    bool outOfBudget(size_t step, size_t held, size_t headroom) {
        bytesHeld_ = std::max<uint64_t>(bytesHeld_, held);
        if (stopped()) return true;
        if (time_ != TimeBudget::zero() && step % 256 == 0 && threadTime() - started_ >= time_) return true;
        return memoryBudget_ != 0 && held + headroom > memoryBudget_;
    }

    const SettledState& start_;
    const TeleportPairs& pairs_;
    TimeBudget time_;
    uint64_t memoryBudget_;
    uint64_t boardBudget_;
    StopFlag stop_;
    TimeBudget started_;
    BoardMemo memo_;
    CellGraph graph_;
    std::vector<Kind> kinds_;                  // by board number
    std::vector<std::array<int32_t, 4>> next_;  // by board number and key: kNoBoard for none
    std::vector<uint8_t> winning_;              // by board number: a finish is within reach
    MovePath cells_;
    uint64_t bytesHeld_ = 0;
};

} // namespace

WinningRoutes exploreWinningRoutes(const SettledState& start, const TeleportPairs& pairs, TimeBudget time,
                                   uint64_t memoryBudget, StopFlag stop, uint64_t boardBudget) {
    return RouteSearch(start, pairs, time, memoryBudget, stop, boardBudget).run();
}

} // namespace velmora::solver
