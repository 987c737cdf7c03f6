/*
 * Answers lookups by level index from two stores: indices below kLevelCount read tables filled
 * from the embedded level files, and those from kLevelCount up read customLevels. The tables are
 * filled through call_once on first use, so buildLevelTables merely brings that work forward.
 * setCustomLevels replaces the whole custom list, which ends the life of references handed out
 * earlier for custom levels. A lookup whose index fits neither store throws std::out_of_range.
 */
#include "levels/catalogue.h"

#include "core/tile_codes.h"
#include "levels/level_data.h"
#include "levels/level_file.h"
#include "levels/level_hash.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace velmora {
namespace {

struct LevelCatalogue {
    std::array<std::string, kLevelCount> levelNamesFr;
    std::array<std::string, kLevelCount> levelNamesEn;
    std::array<int32_t, kLevelCount> moveBudgets{};
    std::array<TeleportPairs, kLevelCount> teleportTable;
    std::array<LevelGrid, kLevelCount> grids{};
    LevelGrid emptyBoard{};
};

// The custom levels, in play order, beside the built-in tables.
struct CustomLevel {
    std::string nameFr;
    std::string nameEn;
    int32_t moveBudget = -1;
    TeleportPairs teleports;
    LevelGrid grid{};
    uint64_t hash = 0;
};

LevelCatalogue catalogue;
std::once_flag built;
std::vector<CustomLevel> customLevels;

// Shifts each code up by one, so code 4 is stored as 5; whoever reads a LevelGrid must subtract
// one to get the tile code back.
LevelGrid storedGrid(const CodeGrid& codes) {
    LevelGrid stored{};
    std::transform(codes.begin(), codes.end(), stored.begin(), [](int32_t code) { return code + 1; });
    return stored;
}

// The build has read and checked every file already; a fault here means the program
// itself is broken, so it stops at once.
LevelFile readBuiltInLevel(const EmbeddedLevelFile& file) {
    LevelReading reading = readLevelFile(file.text);
    if (!reading.faults.empty()) throw std::logic_error(faultMessage(file.fileName, reading.faults.front()));
    // The move is spelled out because returning a member of a local would otherwise copy it.
    return std::move(reading.level);
}

// If a file throws here, call_once leaves its flag unset, so the next lookup starts the fill again
// from level 0.
void fillTables() {
    for (size_t i = 0; i < builtInLevelFiles.size(); ++i) {
        const LevelFile level = readBuiltInLevel(builtInLevelFiles[i]);
        catalogue.levelNamesFr[i] = level.name;
        catalogue.levelNamesEn[i] = level.nameEn.empty() ? level.name : level.nameEn;
        catalogue.moveBudgets[i] = level.moves;
        catalogue.teleportTable[i] = teleportPairsOf(level);
        catalogue.grids[i] = storedGrid(level.codes);
    }
    // The same shift as in storedGrid, so this board reads like a level with background in each
    // cell.
    catalogue.emptyBoard.fill(tile::Background + 1);
}

// The tables are built once, by start-up or by the first lookup, whichever comes first.
const LevelCatalogue& tables() {
    std::call_once(built, fillTables);
    return catalogue;
}

// The range is tested before the cast, since -1 as a size_t would become a huge index.
size_t checkedIndex(int level) {
    if (level < 0 || level >= kLevelCount)
        throw std::out_of_range("level index " + std::to_string(level) + " outside 0..29");
    return static_cast<size_t>(level);
}

// With two custom levels levelSlotCount() is 32, so indices 30 and 31 reach entries 0 and 1, and
// 32 throws.
const CustomLevel& customLevel(int level) {
    if (!isCustomLevel(level))
        throw std::out_of_range("level index " + std::to_string(level) + " outside 0.." +
                                std::to_string(levelSlotCount() - 1));
    return customLevels[static_cast<size_t>(level - kLevelCount)];
}

} // namespace

const LevelGrid& grid(int level) {
    return level >= kLevelCount ? customLevel(level).grid : tables().grids[checkedIndex(level)];
}

const LevelGrid& emptyBoard() { return tables().emptyBoard; }

const std::string& levelName(Language language, int level) {
    if (level >= kLevelCount) {
        const CustomLevel& custom = customLevel(level);
        return language == Language::English ? custom.nameEn : custom.nameFr;
    }
    const size_t i = checkedIndex(level);
    return language == Language::English ? tables().levelNamesEn[i] : tables().levelNamesFr[i];
}

int32_t moveBudget(int level) {
    return level >= kLevelCount ? customLevel(level).moveBudget : tables().moveBudgets[checkedIndex(level)];
}

const TeleportPairs& teleportPairs(int level) {
    return level >= kLevelCount ? customLevel(level).teleports : tables().teleportTable[checkedIndex(level)];
}

void buildLevelTables() { tables(); }

void setCustomLevels(const std::vector<LevelFile>& levels, const std::vector<std::string>& fallbackNames) {
    customLevels.clear();
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelFile& level = levels[i];
        // A level's own name wins; the fallback at the same position serves an unnamed level, and
        // without one the name stays empty. The English name then falls back to whichever was
        // chosen.
        const std::string& name = level.name.empty() && i < fallbackNames.size() ? fallbackNames[i] : level.name;
        customLevels.push_back({name, level.nameEn.empty() ? name : level.nameEn, level.moves,
                                teleportPairsOf(level), storedGrid(level.codes), levelContentHash(level)});
    }
}

int levelSlotCount() { return kLevelCount + static_cast<int>(customLevels.size()); }

bool isCustomLevel(int level) { return level >= kLevelCount && level < levelSlotCount(); }

uint64_t customLevelHash(int level) { return customLevel(level).hash; }

} // namespace velmora
