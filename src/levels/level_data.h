#pragma once
// The stored grids of the thirty levels, generated at build time from the level texts.
#include "levels/catalogue.h"

#include <array>

namespace velmora {

extern const std::array<LevelGrid, kLevelCount> levelGrids;

} // namespace velmora
