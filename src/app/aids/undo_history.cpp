/*
 * Keeps one current settled board between two stacks of presses. A press that changes the board
 * pushes the board it leaves onto entries_, taking one back moves it to takenBack_, and playing it
 * again moves it the other way. Nothing is played before start has named a level, nor after
 * forget.
 */
#include "app/aids/undo_history.h"

#include "levels/builtin/catalogue.h"

namespace velmora::aids {

void UndoHistory::start(int level, uint32_t generation) {
    level_ = level;
    generation_ = generation;
    // Counts on across levels instead of restarting at 0, so an answer worked out for the previous
    // level cannot match this one.
    ++version_;
    current_ = solver::initialState(grid(level), moveBudget(level));
    entries_.clear();
    takenBack_.clear();
}

void UndoHistory::forget(uint32_t generation) {
    level_ = -1;
    generation_ = generation;
    ++version_;
    entries_.clear();
    takenBack_.clear();
}

const TeleportPairs& UndoHistory::pairs() const { return teleportPairs(level_); }

bool UndoHistory::play(Direction d) {
    if (!active()) return false;
    // A press without an outcome returns before anything is touched, so bumping into a wall still
    // leaves redo possible.
    auto outcome = solver::applyMove(current_, d, pairs());
    if (!outcome) return false;
    entries_.push_back({current_, outcome->counted, d});
    current_ = outcome->state;
    takenBack_.clear();
    ++version_;
    return true;
}

std::optional<UndoHistory::TakenBack> UndoHistory::takeBack() {
    if (entries_.empty()) return std::nullopt;
    const Entry last = entries_.back();
    entries_.pop_back();
    // Here the entry changes sides: it held the board before the press and now needs the one after
    // it, so current_ is pushed before it is overwritten.
    takenBack_.push_back({current_, last.counted, last.key});
    current_ = last.board;
    ++version_;
    return TakenBack{last.board, last.counted};
}

std::optional<UndoHistory::PlayedAgain> UndoHistory::playAgain() {
    if (takenBack_.empty()) return std::nullopt;
    const Entry again = takenBack_.back();
    takenBack_.pop_back();
    entries_.push_back({current_, again.counted, again.key});
    current_ = again.board;
    ++version_;
    return PlayedAgain{again.board, again.counted};
}

std::vector<solver::SettledState> UndoHistory::boards() const {
    std::vector<solver::SettledState> all;
    all.reserve(entries_.size() + 1);
    for (const Entry& entry : entries_) all.push_back(entry.board);
    all.push_back(current_);
    return all;
}

} // namespace velmora::aids
