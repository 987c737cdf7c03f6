#pragma once
// Names for generated levels, French and English, from two small tables: a place and what it
// is like. ASCII only, so every font and file takes them as they are.
#include "generator/random.h"

#include <string>

namespace velmora::generator {

struct LevelName {
    std::string french;
    std::string english;
};

LevelName nameLevel(Random& random);

} // namespace velmora::generator
