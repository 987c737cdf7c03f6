#pragma once
// What a level must pass to be kept, each checked by the solver on the level as drawn:
//   winnable   proven winnable, with its par (the proven shortest solution);
//   needed     every tile is needed and every walkable cell visited by some winning route
//              (the editor's check, with every board explored);
//   decisions  one decision or more per six moves of the shortest solution;
//   band       its rating in the band asked for.
// The cheap gates go first, and every search has a budget in boards, not in time: a level
// passes or fails the same on every machine.
#include "generator/rating.h"

#include "levels/format/level_file.h"
#include "solver/level_check.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::generator {

enum class Gate { Winnable, Needed, Decisions, Band };

struct GateBudgets {
    uint64_t shortestBoards = 200'000;  // the shortest search
    uint64_t ratingBoards = 200'000;    // the depth-first search of the rating
    uint64_t routeBoards = 400'000;     // the winning routes
    std::size_t memoryBytes = 512u << 20;
};

struct Judgement {
    std::optional<Gate> refused;  // the first gate the level failed; nothing when it passed
    int par = -1;
    std::string solution;         // a shortest solution, letters
    RatingMeasures measures;
    double rating = 0;
    solver::LevelCheck check;     // when the routes were explored
};

// The gates, in the order above but with the rating's two before the routes (the dearest).
Judgement judgeLevel(const LevelFile& level, int band, const GateBudgets& budgets = {});

// The gate's name as a report gives it.
std::string gateName(Gate gate);

} // namespace velmora::generator
