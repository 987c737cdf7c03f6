#pragma once
// velmora-solve --generate N --seed S --band B [--kinds LIST] --out DIR: N levels made by the
// generator from seeds S, S+1, ... (level k of a run is the level `--generate 1` gives for
// seed S+k), each written whole into DIR as band<B>-<seed>.lvl, one line printed per level.
#include "generator/generator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::generator {

struct GenerateOptions {
    long count = 0;
    std::optional<uint64_t> seed;
    std::optional<int> band;
    std::optional<KindSet> kinds;
    std::optional<std::string> out;
};

// Each reader gives the refusal sentence, or nothing when the value is good.
std::optional<std::string> readCount(std::string_view text, GenerateOptions& options);
std::optional<std::string> readSeed(std::string_view text, GenerateOptions& options);
std::optional<std::string> readBand(std::string_view text, GenerateOptions& options);
std::optional<std::string> readKinds(std::string_view text, GenerateOptions& options);

// What the options still lack, or a folder that cannot take the levels (made here if
// missing): the refusal sentence, or nothing.
std::optional<std::string> readyToGenerate(const GenerateOptions& options);

// Makes and writes the levels; 0 when every one was made, 1 when a seed gave no level within
// the generator's bound, 2 when a file could not be written (either said on stderr; it stops
// there).
int runGenerate(const GenerateOptions& options);

} // namespace velmora::generator
