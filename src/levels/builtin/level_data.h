#pragma once
// The thirty built-in level files, embedded at build time once the build has read and
// checked them; the catalogue reads them with the same reader at start-up.
#include "levels/builtin/level_count.h"

#include <array>
#include <string_view>

namespace velmora {

struct EmbeddedLevelFile {
    std::string_view fileName;
    std::string_view text;
};

extern const std::array<EmbeddedLevelFile, kLevelCount> builtInLevelFiles;

} // namespace velmora
