#pragma once
// Why a drawing cannot be won, in terms a level author can act on. The reasons are proven on
// every board the start reaches (the move budget aside), not guessed from the drawing's
// shape; where none of them holds, or the boards are too many to look at, it says so.
#include "solver/search.h"

#include <cstdint>
#include <vector>

namespace velmora::solver {

enum class UnwinnableWhy {
    NoSimpleReason,    // no win exists; none of the reasons below explains it
    OutOfReach,        // floors no sequence of moves ever reaches from the start
    OneWayNeverEntered,  // one-way floors no sequence of moves ever enters (the rest is reached)
    KeyOutOfReach,     // a key no sequence of moves takes, so its doors stay shut
    TooFewVisits,      // a multi-visit floor that can never get all its visits
    CutOff,            // every floor can be finished, but never all of them on one route
    BudgetTooSmall,    // winnable without the move budget, in more moves than it allows
};

struct UnwinnableReason {
    UnwinnableWhy why = UnwinnableWhy::NoSimpleReason;
    // The cells to frame, in cell order: the floors out of reach or never entered, the key
    // and its doors, the multi-visit floor, or the floors left over on the route that
    // finishes the most.
    std::vector<int> cells;
    int keyLetter = -1;     // KeyOutOfReach: 0, 1, 2 for A, B, C
    int visitsNeeded = 0;   // TooFewVisits: what the floor needs ...
    int visitsPossible = 0;  // ... and the most any route gives it
    int par = -1;           // BudgetTooSmall: the shortest win without the budget ...
    int budget = -1;        // ... and the budget
};

// Looks at every board the start reaches, within `time` of the thread's processor time and
// `memoryBudget` bytes of tables (zero: no limit); past either, or when `stop` is set, the
// answer is NoSimpleReason. Meant for a start already proven unwinnable.
UnwinnableReason explainUnwinnable(const SettledState& start, const TeleportPairs& pairs, TimeBudget time,
                                   uint64_t memoryBudget, StopFlag stop = nullptr);

} // namespace velmora::solver
