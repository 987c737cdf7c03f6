#include "levels/catalogue.h"

#include "core/tile_codes.h"
#include "levels/level_data.h"
#include "levels/level_file.h"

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

LevelCatalogue catalogue;
std::once_flag built;

// The build has read and checked every file already; a fault here means the program
// itself is broken, so it stops at once.
LevelFile readBuiltInLevel(const EmbeddedLevelFile& file) {
    LevelReading reading = readLevelFile(file.text);
    if (!reading.faults.empty()) throw std::logic_error(faultMessage(file.fileName, reading.faults.front()));
    return std::move(reading.level);
}

void fillTables() {
    for (size_t i = 0; i < builtInLevelFiles.size(); ++i) {
        const LevelFile level = readBuiltInLevel(builtInLevelFiles[i]);
        catalogue.levelNamesFr[i] = level.name;
        catalogue.levelNamesEn[i] = level.nameEn.empty() ? level.name : level.nameEn;
        catalogue.moveBudgets[i] = level.moves;
        catalogue.teleportTable[i] = teleportPairsOf(level);
        std::transform(level.codes.begin(), level.codes.end(), catalogue.grids[i].begin(),
                       [](int32_t code) { return code + 1; });
    }
    catalogue.emptyBoard.fill(tile::Background + 1);
}

// The tables are built once, by start-up or by the first lookup, whichever comes first.
const LevelCatalogue& tables() {
    std::call_once(built, fillTables);
    return catalogue;
}

size_t checkedIndex(int level) {
    if (level < 0 || level >= kLevelCount)
        throw std::out_of_range("level index " + std::to_string(level) + " outside 0..29");
    return static_cast<size_t>(level);
}

} // namespace

const LevelGrid& grid(int level) { return tables().grids[checkedIndex(level)]; }

const LevelGrid& emptyBoard() { return tables().emptyBoard; }

const std::string& levelName(Language language, int level) {
    const size_t i = checkedIndex(level);
    return language == Language::English ? tables().levelNamesEn[i] : tables().levelNamesFr[i];
}

int32_t moveBudget(int level) { return tables().moveBudgets[checkedIndex(level)]; }

const TeleportPairs& teleportPairs(int level) { return tables().teleportTable[checkedIndex(level)]; }

void buildLevelTables() { tables(); }

} // namespace velmora
