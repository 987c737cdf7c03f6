#pragma once
// The thirty built-in levels: grids (stored as code + 1 per cell), names in both
// languages, move budgets and teleporter pairs, read from the level files embedded at
// build time. The built-in tables are read-only after start-up; the custom levels may be
// replaced at any time, and every reference handed out stays valid for the whole run.
#include "core/board.h"
#include "core/move/teleport_pairs.h"
#include "levels/builtin/level_count.h"
#include "levels/language.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

using LevelGrid = std::array<int32_t, kCellCount>;

// Levels from files given at start-up take the slots after the built-in ones, in play
// order: index 30 is the first of them. Every lookup takes a built-in index 0..29 or the
// index of such a level and throws std::out_of_range otherwise.
const LevelGrid& grid(int level);
const LevelGrid& emptyBoard();
// Windows-1252 bytes, as the font expects them once converted to code points.
const std::string& levelName(Language language, int level);
int32_t moveBudget(int level);
const TeleportPairs& teleportPairs(int level);

// Fills the name, budget and teleporter tables; start-up calls it once before the loop.
void buildLevelTables();

struct LevelFile;
// The next level of a pack read as it is played, with its fallback name; nothing at the
// pack's end. Main thread.
using NextPackLevel = std::function<std::optional<std::pair<LevelFile, std::string>>()>;
// The levels of a file or pack to play, each under its name (the file's name when it gives
// none), from index 30 on; `more`, when given, gives the levels after them one at a time
// (growCustomPack). Safe while other threads look levels up: a lookup sees the old pack or
// the new one whole, and what it got from the old one stays alive. A worker that holds an
// index of the old pack may find a level of the new one there (or none: a throw), so the
// caller lets the load and the aids' searches end first.
void setCustomLevels(const std::vector<LevelFile>& levels, const std::vector<std::string>& fallbackNames,
                     NextPackLevel more = nullptr);
// Main thread: adds the pack's next level from `more` after its last slot; false at the
// pack's end. Lookups of the slots already there go on meanwhile.
bool growCustomPack();
// How many slots the catalogue has: the built-in levels and the custom ones.
int levelSlotCount();
// A level of a file from outside: it never raises progress, and has no stored solution.
bool isCustomLevel(int level);
// The content hash (levelContentHash) a custom level's record is kept under.
uint64_t customLevelHash(int level);

} // namespace velmora
