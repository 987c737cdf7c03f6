#pragma once
// Boards a player may meet off a level's stored solution, for the hint's benchmark and its
// tests: walks that follow the solution for a while, then press random keys. Each board is
// sorted by an exact search into those the level can still be won from and those it cannot.
#include "solver/settled_model.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora::solver {

// The hint benchmark's boards, which its tests check too: the seed is this plus the level's
// index, fifty of each kind.
inline constexpr uint32_t kBenchmarkSeed = 2024;
inline constexpr size_t kBenchmarkBoards = 50;

struct SampledBoards {
    std::vector<SettledState> winnable;
    std::vector<SettledState> lost;
    // For each lost board, the boards of its walk from the level's start, itself the last.
    std::vector<std::vector<SettledState>> lostWalks;
};

// Up to `each` boards of both kinds, none finished, none twice and none on the solution's own
// way. The same seed gives the same boards.
SampledBoards sampleBoards(const SettledState& start, const TeleportPairs& pairs, std::string_view solution,
                           uint32_t seed, size_t each);

} // namespace velmora::solver
