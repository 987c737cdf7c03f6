#pragma once
// What the editor asks of a drawing while the player draws: can it be won, in how few
// moves, and which of its tiles and cells no winning route needs. A check has a time and a
// memory budget; past either it answers Unknown and says how far it got, never a guess. An
// unwinnable drawing gets the reason it cannot be won, with the time left.
// LevelChecker runs checks on a thread of its own; a newer drawing stops the running one.
#include "solver/search.h"
#include "solver/unwinnable_reason.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::solver {

enum class CheckAnswer { Winnable, Unwinnable, Unknown };

struct CheckLimits {
    std::chrono::milliseconds time{1800};   // processor time of the checking thread; 0: none
    std::size_t memoryBytes = 512u << 20;  // what the search's tables may hold; 0: no cap
    // Boards each of the two searches may look at; 0: none. A cap in boards gives the same
    // answer on every machine, which the level generator needs and a time budget cannot give.
    uint64_t boards = 0;
};

// A winning route is any sequence of moves from the start to a finished board. It visits each
// cell the block stands on or passes over (slides over ice, throws by arrows, and for a
// teleport the teleporter entered, its pair and the cell beyond); it needs a tile it visits
// or that stands in front of the block where a slide or throw ends (it may be what stopped
// it). Tiles are the cells of a kind the legend explains, other than plain floor: arrows,
// ice, keys, doors, gates, teleporters, endless, one-way and multi-visit floors.
struct LevelCheck {
    CheckAnswer answer = CheckAnswer::Unknown;
    int par = -1;                     // counted moves of a shortest solution, when proven
    uint64_t boardsSearched = 0;      // how far it got
    bool stopped = false;             // a newer drawing or the owner ended it
    // Whether the two lists below are known: only for a winnable drawing whose every board
    // could be explored within the budget. An unwinnable drawing has no winning route to
    // measure against.
    bool routesKnown = false;
    // False while the routes are still being explored: LevelChecker gives the answer and par
    // as soon as they are proven, then the whole check.
    bool complete = true;
    std::vector<int> unneededCells;   // cells whose tile no winning route needs, in cell order
    std::vector<int> unvisitedCells;  // walkable cells no winning route visits, in cell order
    // Why an unwinnable drawing cannot be won, once complete (NoSimpleReason past the budget).
    UnwinnableReason reason;
    uint64_t bytesHeld = 0;           // the most the search's tables held
    std::chrono::microseconds processorTime{};  // spent by the checking thread
};

// On the calling thread. `stop` ends it early (answer Unknown, stopped set). The time and
// memory budgets cover the whole check: the shortest solution first, then the routes with
// what time is left.
LevelCheck checkLevel(const SettledState& start, const TeleportPairs& pairs,
                      const CheckLimits& limits = {}, StopFlag stop = nullptr);

// One background thread; every member is called from one owner thread (the main loop).
class LevelChecker {
public:
    explicit LevelChecker(CheckLimits limits = {});
    ~LevelChecker();  // stops and joins
    LevelChecker(const LevelChecker&) = delete;
    LevelChecker& operator=(const LevelChecker&) = delete;

    // Checks this drawing, stopping the check of any older one. `generation` names it.
    void check(const SettledState& start, const TeleportPairs& pairs, uint64_t generation);
    // The result for the newest generation asked, once it is ready: first the answer and par
    // (complete false) as soon as they are proven, then the whole check.
    std::optional<LevelCheck> result() const;
    uint64_t newestGeneration() const;
    // A check is under way or waiting to start.
    bool running() const;
    // The generation the thread is checking now, if any.
    std::optional<uint64_t> checking() const;

private:
    struct Shared;
    std::unique_ptr<Shared> shared_;
};

} // namespace velmora::solver
