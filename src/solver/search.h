#pragma once
// Searches over settled boards (settled_model.h). Every search keeps a memo of the boards it
// has seen and cuts a board on which some cell that still needs a visit can no longer be
// reached (through anything that is not wall for good, teleporters joining their pairs).
// Each has a state budget, the boards it may expand, and says when it ran out instead of
// guessing. The shortest search tells boards apart by every byte that can change; the depth
// first searches by a 64-bit hash of everything the rules read.
//
// For the game's aids, from a state captured with live_state.h while no move runs:
//   stillWinnable      the dead-end notice: can the level still be finished?
//   firstShortestMove  the hint: the first key of a shortest way to the finish
//   findAnyWin         the hint when the shortest way is too far to prove: a winning key
//   applyMove (settled_model.h) and writeLiveState (live_state.h)  undo, by replaying
// For level design: solveShortest gives the shortest length, proven.
#include "solver/settled_model.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::solver {

enum class Verdict { Yes, No, OverBudget };

// Set from another thread to end a search early (a newer question has made it moot); a
// search that stops this way reports OverBudget.
using StopFlag = const std::atomic<bool>*;

// ---- Shortest solutions: fewest counted moves (teleports are free), best first with a
// lower bound of the moves still needed (move_bound.h).

// A few hundred megabytes of packed boards at most. Every built-in level is proven well
// within it: the most, level 26, expands about 90,000 boards.
inline constexpr uint64_t kShortestBudget = 1'000'000;

// Which budget ended a search that is over budget.
enum class SearchLimit { None, States, Time, Memory, Stopped };

struct ShortestSolution {
    Verdict solved = Verdict::No;  // Yes: `moves` is a shortest solution, proven
    std::string moves;             // one letter per key press (L U R D)
    int countedMoves = 0;          // its length in counted moves
    uint64_t boardsSearched = 0;   // boards expanded
    uint64_t bytesHeld = 0;        // the most its tables held
    SearchLimit stoppedBy = SearchLimit::None;  // set when solved is OverBudget
};

// With a time budget, a search that has spent that much of its thread's processor time
// stops as over budget: a board costs ten times more on some levels than on others, and the
// hint's wait is in time. Zero: no limit. A memory budget in bytes stops it, over budget,
// before its tables could pass that size; zero: no limit.
using TimeBudget = std::chrono::microseconds;

ShortestSolution solveShortest(const SettledState& start, const TeleportPairs& pairs,
                               uint64_t stateBudget = kShortestBudget, StopFlag stop = nullptr,
                               TimeBudget timeBudget = TimeBudget::zero(), uint64_t memoryBudget = 0);

// The first key of a shortest solution; nothing when the level is finished, lost, or the
// budget ran out.
std::optional<Direction> firstShortestMove(const SettledState& state, const TeleportPairs& pairs,
                                           uint64_t stateBudget = kShortestBudget);

// ---- Can the level still be finished? Depth first, stops at the first finish found.

// Small enough to answer between two key presses.
inline constexpr uint64_t kWinnableBudget = 20'000;

Verdict stillWinnable(const SettledState& state, const TeleportPairs& pairs,
                      uint64_t stateBudget = kWinnableBudget, StopFlag stop = nullptr);

// The same search, keeping the first key of the finish it found: a move that keeps the
// level winnable, though not always the shortest way.
struct AnyWin {
    Verdict found = Verdict::OverBudget;
    std::optional<Direction> firstMove;  // when found is Yes and the level is not finished
};

AnyWin findAnyWin(const SettledState& state, const TeleportPairs& pairs,
                  uint64_t stateBudget = kWinnableBudget, StopFlag stop = nullptr);

// A win found best first with the lower bound of the moves still needed counted three
// times: near the shortest, and found where the depth-first search wanders (long slides on
// ice turn most keys into loops it has to walk out of).
AnyWin findNearWin(const SettledState& state, const TeleportPairs& pairs,
                   uint64_t stateBudget = kShortestBudget, StopFlag stop = nullptr,
                   TimeBudget timeBudget = TimeBudget::zero());

// ---- Any solution, depth first, and how hard it is (the level designer's rating).

struct Solution {
    bool solved = false;
    bool gaveUp = false;      // the state budget ran out before an answer
    std::string moves;        // one letter per key press
    int countedMoves = 0;     // steps, arrow and ice moves (teleports are free)
    uint64_t statesSearched = 0;
    uint64_t deadStates = 0;  // boards searched from which no finish exists
};

// Without a budget by default: the built-in levels are small enough.
Solution solve(const SettledState& start, const TeleportPairs& pairs, uint64_t stateBudget = ~0ull);

// How much thinking a solution asks of a player.
struct Difficulty {
    int choicePoints = 0;  // boards on the way with more than one useful key
    int decisions = 0;     // ... of which at least one other key strands the block
    double deadShare = 0;  // share of searched boards from which the level is lost
    double score = 0;      // decisions x (1 + 3 x dead share)
};

Difficulty rateSolution(const SettledState& start, const TeleportPairs& pairs,
                        const Solution& solution);

// Plays letters through the model; the final board, or nothing at an unknown letter.
std::optional<SettledState> replay(const SettledState& start, const TeleportPairs& pairs,
                                   const std::string& moves);

} // namespace velmora::solver
