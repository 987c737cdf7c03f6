/*
 * Measures a level and turns the measures into a rating and a band. measureLevel gathers them from
 * a fresh search, the caller's shortest solution and the starting board. ratingOf and the
 * whole-number bandOf hold the same formula in two forms, so a change to one has to be made in the
 * other.
 */
#include "generator/rating.h"

#include "core/tiles/tile_codes.h"
#include "solver/search.h"

#include <algorithm>
#include <set>

namespace velmora::generator {

// With 6 decisions, 30 moves, 100 dead boards of 400 and 2 kinds: (6 + 5) x 1.75 + 2 = 21.25,
// which is band 2.
double ratingOf(const RatingMeasures& m) {
    const double dead = m.boardsSearched == 0
                            ? 0.0
                            : static_cast<double>(m.deadBoards) / static_cast<double>(m.boardsSearched);
    return (m.decisions + m.shortest / 6.0) * (1.0 + 3.0 * dead) + m.kinds;
}

int bandOf(double rating) {
    int band = 1;
    for (int b = 1; b <= kBands; ++b)
        if (rating >= kBandFloors[static_cast<size_t>(b - 1)]) band = b;
    return band;
}

int bandOf(const RatingMeasures& m) {
    // With zero boards and zero dead ones both sides below would be 0, and every floor would count
    // as reached.
    const uint64_t searched = std::max<uint64_t>(m.boardsSearched, 1);
    const auto sixfold = static_cast<uint64_t>(6 * m.decisions + m.shortest) * (searched + 3 * m.deadBoards) +
                         6 * searched * static_cast<uint64_t>(m.kinds);
    int band = 1;
    for (int b = 1; b <= kBands; ++b)
        if (sixfold >= 6 * searched * static_cast<uint64_t>(kBandFloors[static_cast<size_t>(b - 1)])) band = b;
    return band;
}

int kindsUsed(const CodeGrid& codes) {
    std::set<int32_t> kinds;
    for (int32_t code : codes) {
        const tile::TileRow& row = tile::tableRow(code);
        if (!row.kind || *row.kind == TileKind::Floor || *row.kind == TileKind::Crumbling) continue;
        // A door's pieces are one kind; every other code that differs is one of its own.
        kinds.insert(row.door >= 0 ? 1000 + row.door : code);
    }
    return static_cast<int>(kinds.size());
}

std::optional<RatingMeasures> measureLevel(const solver::SettledState& start, const TeleportPairs& pairs,
                                           const std::string& shortestMoves, int shortestCounted,
                                           uint64_t searchBudget) {
    const solver::Solution any = solver::solve(start, pairs, searchBudget);
    if (any.gaveUp || !any.solved) return std::nullopt;
    // Joined from two sources: the moves are the caller's shortest, the board counts come from the
    // search above, whose own moves are not used.
    solver::Solution shortest;
    shortest.solved = true;
    shortest.moves = shortestMoves;
    shortest.countedMoves = shortestCounted;
    shortest.statesSearched = any.statesSearched;
    shortest.deadStates = any.deadStates;
    const solver::Difficulty difficulty = solver::rateSolution(start, pairs, shortest);
    RatingMeasures measures;
    measures.shortest = shortestCounted;
    measures.decisions = difficulty.decisions;
    measures.boardsSearched = any.statesSearched;
    measures.deadBoards = any.deadStates;
    CodeGrid codes{};
    for (size_t i = 0; i < codes.size(); ++i) codes[i] = start.cells[i];
    measures.kinds = kindsUsed(codes);
    return measures;
}

} // namespace velmora::generator
