#pragma once
// The thirty built-in levels: grids (stored as code + 1 per cell), names in both
// languages, move budgets and teleporter pairs, read from the level files embedded at
// build time. Read-only after start-up.
#include "core/board.h"
#include "core/teleport_pairs.h"
#include "levels/settings.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

inline constexpr int kLevelCount = 30;
inline constexpr int32_t kLastLevel = kLevelCount - 1;

using LevelGrid = std::array<int32_t, kCellCount>;

// Every lookup takes an index in 0..29 and throws std::out_of_range otherwise.
const LevelGrid& grid(int level);
const LevelGrid& emptyBoard();
// Windows-1252 bytes, as the font expects them once converted to code points.
const std::string& levelName(Language language, int level);
int32_t moveBudget(int level);
const TeleportPairs& teleportPairs(int level);

// Fills the name, budget and teleporter tables; start-up calls it once before the loop.
void buildLevelTables();

} // namespace velmora
