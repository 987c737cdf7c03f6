#pragma once
// How hard a level is, as one number and as a band of five. The number is
//
//     rating = (decisions + shortest / 6) x (1 + 3 x dead share) + kinds
//
// decisions: the moves of a shortest solution where another key strands the block (as
// `velmora-solve --rate` counts them); shortest: its counted moves; dead share: the share of
// the boards a depth-first search for any solution looked at from which the level is lost
// (dead boards / boards searched); kinds: the tile kinds the level holds beyond walls and
// plain floors (each arrow direction, one-way code, visit count, key letter and door letter
// one kind). A long walk counts a sixth of a decision a move, a level that punishes wrong
// moves counts up to four times, each mechanic adds one. Only sums, products and a quotient:
// the same measures give the same rating on every machine. On the thirty built-in levels its
// rank correlation with their order is 0.83 (docs/generator.md).
#include "core/move/teleport_pairs.h"
#include "levels/format/level_text.h"
#include "solver/settled_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora::generator {

struct RatingMeasures {
    int shortest = 0;
    int decisions = 0;
    uint64_t boardsSearched = 0;  // by the depth-first search
    uint64_t deadBoards = 0;      // ... of which the level is lost
    int kinds = 0;
};

double ratingOf(const RatingMeasures& measures);

inline constexpr int kBands = 5;
// The lowest rating of each band: band 1 takes what is below the second's.
inline constexpr std::array<int, kBands> kBandFloors{0, 15, 30, 50, 85};

int bandOf(double rating);
// The band of the measures, reckoned in whole numbers (the rating times six times the boards
// searched), so that no rounding can put a level on the other side of a floor.
int bandOf(const RatingMeasures& measures);

// The kinds the level's codes hold, counted as the rating counts them.
int kindsUsed(const CodeGrid& codes);

// The measures of a level whose shortest solution is `shortestMoves` (letters), with
// `searchBudget` boards for the depth-first search; nothing when that ran out.
std::optional<RatingMeasures> measureLevel(const solver::SettledState& start, const TeleportPairs& pairs,
                                           const std::string& shortestMoves, int shortestCounted,
                                           uint64_t searchBudget);

} // namespace velmora::generator
