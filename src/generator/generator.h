#pragma once
// Levels made from a seed: a 64-bit number, a band of difficulty (1 = first steps ... 5 = the
// hardest built-in levels) and, if asked, the tile kinds to use. Candidates come one after
// the other from the seed, each a planned route (compose.h) that the gates (gates.h) must
// all pass; the first that does is the level. The same seed, band and kinds give the same
// level, byte for byte, on every machine: the random numbers are the generator's own and
// every search has a budget in boards.
#include "generator/gates.h"
#include "generator/kind_set.h"

#include "levels/format/level_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora::generator {

struct Request {
    uint64_t seed = 0;
    int band = 1;                  // 1..5
    std::optional<KindSet> kinds;  // nothing: the band chooses them from the seed
};

struct GeneratorLimits {
    int candidates = 2000;  // tried before the generator gives up
    GateBudgets budgets;
};

struct GeneratedLevel {
    LevelFile level;
    std::string text;  // the level file
    Judgement judgement;
};

struct Generation {
    std::optional<GeneratedLevel> level;  // nothing when no candidate passed
    int candidates = 0;                   // tried, the kept one included
    int unbuilt = 0;                      // routes that did not fit the board
    int misdrawn = 0;                     // drawn without a kind asked, or lost on their own route
    std::array<int, 4> refused{};         // by gate (Gate's order)
};

Generation generateLevel(const Request& request, const GeneratorLimits& limits = {});

// The kinds a request makes its levels of: those asked, or the band's choice for its seed.
KindSet kindsOf(const Request& request);

// The legend characters of the kinds a grid holds, as KindSet keeps them.
KindSet kindsIn(const CodeGrid& codes);

} // namespace velmora::generator
