#pragma once
// Where the winning routes of a level go. A winning route is any sequence of moves from the
// start to a finished board (it ends there: a won level takes no more keys). The search
// explores every board the start reaches, cutting those the bound of move_bound.h proves lost
// (no route through them wins), finds the boards from which a finish can still be reached,
// and plays again each move that leads into one of them, tracing its cells (MovePath).
#include "solver/search.h"

#include <cstdint>

namespace velmora::solver {

struct WinningRoutes {
    bool complete = false;       // every board explored: the cells below are exact
    bool winnable = false;       // when complete: some route wins
    MovePath cells;              // the cells of every move on some winning route, and the start
    uint64_t boardsSearched = 0;  // boards looked at
    uint64_t bytesHeld = 0;      // the most its tables held
};

// Stops incomplete past `time` of the thread's processor time (zero: no limit), before its
// tables could hold more than `memoryBudget` bytes (zero: no limit), past `boardBudget`
// boards (zero: no limit), or when `stop` is set.
WinningRoutes exploreWinningRoutes(const SettledState& start, const TeleportPairs& pairs, TimeBudget time,
                                   uint64_t memoryBudget, StopFlag stop = nullptr, uint64_t boardBudget = 0);

} // namespace velmora::solver
