/*
 * Solves the level, measures that solution, then explores the routes, stopping at the first gate
 * that fails. Each stage feeds the next: the shortest moves go into the measures, which give the
 * rating and the band. Whatever was worked out before a refusal stays in the judgement, and
 * generateLevel reads it to size its next candidate.
 */
#include "generator/gates.h"

#include "solver/search.h"

namespace velmora::generator {

Judgement judgeLevel(const LevelFile& level, int band, const GateBudgets& budgets) {
    Judgement judgement;
    const solver::SettledState start = solver::stateFromCodes(level.codes, level.moves);
    const TeleportPairs pairs = teleportPairsOf(level);

    const solver::ShortestSolution shortest =
        solver::solveShortest(start, pairs, budgets.shortestBoards, nullptr, solver::TimeBudget::zero(), budgets.memoryBytes);
    if (shortest.solved != solver::Verdict::Yes) {
        judgement.refused = Gate::Winnable;
        return judgement;
    }
    judgement.par = shortest.countedMoves;
    judgement.solution = shortest.moves;

    const auto measures = measureLevel(start, pairs, shortest.moves, shortest.countedMoves, budgets.ratingBoards);
    if (!measures) {
        // The rating is still 0 here, which keeps generateLevel from changing the size.
        judgement.refused = Gate::Band;  // too open to rate within the budget
        return judgement;
    }
    judgement.measures = *measures;
    judgement.rating = ratingOf(*measures);
    // Multiplying avoids a rounded division: for 20 moves, 3 decisions give 18 and fail, 4 give 24
    // and pass.
    if (measures->decisions * 6 < measures->shortest) {
        judgement.refused = Gate::Decisions;
        return judgement;
    }
    if (bandOf(*measures) != band) {
        judgement.refused = Gate::Band;
        return judgement;
    }

    solver::CheckLimits limits;
    limits.time = std::chrono::milliseconds::zero();
    limits.memoryBytes = budgets.memoryBytes;
    limits.boards = budgets.routeBoards;
    judgement.check = solver::checkLevel(start, pairs, limits);
    // Empty lists count only when routesKnown is set.
    if (!judgement.check.routesKnown || !judgement.check.unneededCells.empty() ||
        !judgement.check.unvisitedCells.empty())
        judgement.refused = Gate::Needed;
    return judgement;
}

std::string gateName(Gate gate) {
    switch (gate) {
    case Gate::Winnable: return "winnable";
    case Gate::Needed: return "needed";
    case Gate::Decisions: return "decisions";
    case Gate::Band: return "band";
    }
    return "";
}

} // namespace velmora::generator
