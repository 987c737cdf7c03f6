#pragma once
// What a level is, as a number: its grid, move budget and teleporter pairs (not its name
// nor its file), so a copied file keeps its record and an edited one starts afresh.
#include "levels/format/level_file.h"

#include <cstdint>

namespace velmora {

uint64_t levelContentHash(const LevelFile& level);

} // namespace velmora
