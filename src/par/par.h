#pragma once
// Par: the fewest counted moves that finish each level, as the solver's stored shortest
// solutions (src/levels/builtin/data/solutions.txt) take them. The build counts them once, through
// the solver's model of the rules, into a table of its own (library velmora_par): a new
// solutions file changes every par with no change here.
#include <cstdint>
#include <string_view>

namespace velmora {

// Index 0..29; throws std::out_of_range otherwise.
int32_t levelPar(int level);

// The stored solution itself, one letter per key press (L U R D); the same range.
std::string_view levelSolution(int level);

} // namespace velmora
