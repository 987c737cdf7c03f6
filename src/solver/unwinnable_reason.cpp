#include "solver/unwinnable_reason.h"

#include "solver/board_memo.h"

#include "core/tiles/cell_rules.h"
#include "core/tiles/tile_codes.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace velmora::solver {
namespace {

// The visits a cell still needs on a board, the block's own cell counted as left.
int visitsOwed(const SettledState& state, int cell) {
    const int32_t code = state.code(cell);
    return cell == state.player ? tile::visitsOwedUnderBlock(code) : tile::visitsOf(code);
}

// What every board the start reaches shows, gathered in one breadth-first walk.
struct Survey {
    bool complete = false;
    bool winnable = false;                    // some board is finished
    std::bitset<kCellCount> visited;          // cells some move stands on or passes over
    std::array<int8_t, kCellCount> leastOwed{};  // the fewest visits a cell still needs on any board
    std::vector<int> bestLeftOver;            // the unfinished cells of the board with fewest
};

class Surveyor {
public:
    Surveyor(const SettledState& start, const TeleportPairs& pairs, TimeBudget time, uint64_t memoryBudget,
             StopFlag stop)
        : start_(start), pairs_(pairs), time_(time), memoryBudget_(memoryBudget), stop_(stop),
          started_(threadTime()), memo_(start) {}

    Survey run() {
        Survey survey;
        for (int cell = 0; cell < kCellCount; ++cell)
            survey.leastOwed[static_cast<size_t>(cell)] = static_cast<int8_t>(visitsOwed(start_, cell));
        survey.visited.set(static_cast<size_t>(start_.player));
        size_t fewestLeft = kCellCount + 1;
        memo_.insert(start_);
        for (size_t index = 0; index < memo_.size(); ++index) {
            if (outOfBudget(index)) return survey;
            const SettledState state = memo_.board(static_cast<int32_t>(index));
            std::vector<int> leftOver;
            for (int cell = 0; cell < kCellCount; ++cell) {
                const int owed = visitsOwed(state, cell);
                auto& least = survey.leastOwed[static_cast<size_t>(cell)];
                least = static_cast<int8_t>(std::min<int>(least, owed));
                if (tile::isUnfinished(state.code(cell))) leftOver.push_back(cell);
            }
            if (leftOver.empty()) {
                survey.winnable = true;
                continue;  // a won level takes no more keys
            }
            if (leftOver.size() < fewestLeft) {
                fewestLeft = leftOver.size();
                survey.bestLeftOver = std::move(leftOver);
            }
            for (Direction d : kDirections) {
                MovePath path;
                if (const auto outcome = applyMove(state, d, pairs_, path)) {
                    survey.visited |= path.visited;
                    memo_.insert(outcome->state);
                }
            }
        }
        survey.complete = true;
        return survey;
    }

private:
    bool outOfBudget(size_t step) const {
        if (stop_ && stop_->load(std::memory_order_relaxed)) return true;
        if (time_ != TimeBudget::zero() && step % 256 == 0 && threadTime() - started_ >= time_) return true;
        return memoryBudget_ != 0 && memo_.bytesHeld() + memo_.growthHeadroom() > memoryBudget_;
    }

    const SettledState& start_;
    const TeleportPairs& pairs_;
    TimeBudget time_;
    uint64_t memoryBudget_;
    StopFlag stop_;
    TimeBudget started_;
    BoardMemo memo_;
};

// The reason the cells no move reaches give, the most telling first: a key out of reach
// explains the doors and what lies behind them; one-way floors whose sides are all reached
// are a matter of their entries.
UnwinnableReason outOfReach(const SettledState& start, const std::vector<int>& unreached,
                            const std::bitset<kCellCount>& visited) {
    UnwinnableReason reason;
    for (int letter = 0; letter < 3; ++letter) {
        std::vector<int> keys, doors;
        bool keyReached = false;
        for (int cell = 0; cell < kCellCount; ++cell) {
            const int32_t code = start.code(cell);
            if (rules::keyLetter(code) == letter) {
                keys.push_back(cell);
                keyReached = keyReached || visited.test(static_cast<size_t>(cell));
            }
            if (rules::doorLetter(code) == letter) doors.push_back(cell);
        }
        if (keys.empty() || doors.empty() || keyReached) continue;
        reason.why = UnwinnableWhy::KeyOutOfReach;
        reason.keyLetter = letter;
        reason.cells = keys;
        reason.cells.insert(reason.cells.end(), doors.begin(), doors.end());
        std::sort(reason.cells.begin(), reason.cells.end());
        return reason;
    }
    const bool allOneWay = std::all_of(unreached.begin(), unreached.end(), [&](int cell) {
        return tile::tableRow(start.code(cell)).kind == TileKind::OneWayFloor;
    });
    reason.why = allOneWay ? UnwinnableWhy::OneWayNeverEntered : UnwinnableWhy::OutOfReach;
    reason.cells = unreached;
    return reason;
}

}  // namespace

UnwinnableReason explainUnwinnable(const SettledState& start, const TeleportPairs& pairs, TimeBudget time,
                                   uint64_t memoryBudget, StopFlag stop) {
    const TimeBudget started = threadTime();
    // The board's own reasons come first, looked at without the budget: a budget too small
    // would otherwise hide every one of them.
    SettledState free = start;
    free.movesLeft = -1;
    const Survey survey = Surveyor(free, pairs, time, memoryBudget, stop).run();
    UnwinnableReason reason;
    if (!survey.complete) return reason;

    std::vector<int> unreached;
    for (int cell = 0; cell < kCellCount; ++cell)
        if (visitsOwed(free, cell) > 0 && !survey.visited.test(static_cast<size_t>(cell))) unreached.push_back(cell);
    if (!unreached.empty()) return outOfReach(free, unreached, survey.visited);

    for (int cell = 0; cell < kCellCount; ++cell) {
        const int needed = visitsOwed(free, cell);
        const int least = survey.leastOwed[static_cast<size_t>(cell)];
        if (needed > 1 && least > 0) {
            reason.why = UnwinnableWhy::TooFewVisits;
            reason.cells = {cell};
            reason.visitsNeeded = needed;
            reason.visitsPossible = needed - least;
            return reason;
        }
    }

    if (survey.winnable && start.movesLeft >= 0) {
        const TimeBudget spent = threadTime() - started;
        const TimeBudget left = time == TimeBudget::zero() ? time : std::max(time - spent, TimeBudget(1));
        const ShortestSolution shortest = solveShortest(free, pairs, kShortestBudget, stop, left, memoryBudget);
        if (shortest.solved == Verdict::Yes && shortest.countedMoves > start.movesLeft) {
            reason.why = UnwinnableWhy::BudgetTooSmall;
            reason.par = shortest.countedMoves;
            reason.budget = start.movesLeft;
        }
        return reason;
    }
    if (!survey.winnable) {
        reason.why = UnwinnableWhy::CutOff;
        reason.cells = survey.bestLeftOver;
    }
    return reason;
}

} // namespace velmora::solver
