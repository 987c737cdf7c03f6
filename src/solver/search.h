#pragma once
// Depth-first search over settled boards, with a memo of boards already seen and a cut
// for boards on which some cell that still needs a visit can no longer be reached.
#include "solver/settled_model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::solver {

struct Solution {
    bool solved = false;
    std::string moves;        // one letter per key press
    int countedMoves = 0;     // steps, arrow and ice moves (teleports are free)
    uint64_t statesSearched = 0;
    uint64_t deadStates = 0;  // boards searched from which no finish exists
};

Solution solve(const SettledState& start, const TeleportPairs& pairs);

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
