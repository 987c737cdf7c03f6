#include "levels/builtin/catalogue.h"

#include "core/tiles/tile_codes.h"
#include "levels/builtin/level_data.h"
#include "levels/format/level_file.h"
#include "levels/format/level_hash.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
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

// A pack may grow while it is played (--play reads a folder's files as the pack reaches
// them), so its levels live in a deque, whose elements never move as it grows, behind a
// lock of its own; a level once in it is never changed.
struct CustomPack {
    mutable std::mutex lock;
    std::deque<CustomLevel> levels;
    NextPackLevel more;  // the next level beyond those, for the main thread to ask
    std::size_t size() const {
        std::lock_guard guard(lock);
        return levels.size();
    }
};

LevelCatalogue catalogue;
std::once_flag built;

// Packs are replaced while the game runs (the custom-levels screen, the editor's trial
// play) and workers may still hold a reference into the one they were given (a load's
// grid, the teleporter pairs a move reads). So no pack is ever freed: each new one is
// appended under the lock and published through the atomic pointer. A pack is a few
// kilobytes a level; a session sets a handful.
std::mutex packsLock;
std::vector<std::unique_ptr<CustomPack>> everyPack;
CustomPack noPack;
std::atomic<CustomPack*> currentPack{&noPack};

CustomPack& customPack() { return *currentPack.load(std::memory_order_acquire); }


LevelGrid storedGrid(const CodeGrid& codes) {
    LevelGrid stored{};
    std::transform(codes.begin(), codes.end(), stored.begin(), [](int32_t code) { return code + 1; });
    return stored;
}

CustomLevel customLevelOf(const LevelFile& level, const std::string& fallbackName) {
    const std::string& name = level.name.empty() ? fallbackName : level.name;
    return {name, level.nameEn.empty() ? name : level.nameEn, level.moves, teleportPairsOf(level),
            storedGrid(level.codes), levelContentHash(level)};
}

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
        catalogue.grids[i] = storedGrid(level.codes);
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

const CustomLevel& customLevel(int level) {
    // One load of the pointer: the index is checked against the very pack it reads.
    const CustomPack& pack = customPack();
    std::lock_guard guard(pack.lock);
    const auto index = static_cast<size_t>(level - kLevelCount);
    if (level < kLevelCount || index >= pack.levels.size())
        throw std::out_of_range("level index " + std::to_string(level) + " outside 0.." +
                                std::to_string(kLevelCount + static_cast<int>(pack.levels.size()) - 1));
    return pack.levels[index];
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

void setCustomLevels(const std::vector<LevelFile>& levels, const std::vector<std::string>& fallbackNames,
                     NextPackLevel more) {
    auto pack = std::make_unique<CustomPack>();
    for (size_t i = 0; i < levels.size(); ++i)
        pack->levels.push_back(customLevelOf(levels[i], i < fallbackNames.size() ? fallbackNames[i] : ""));
    pack->more = std::move(more);
    std::lock_guard lock(packsLock);
    everyPack.push_back(std::move(pack));
    currentPack.store(everyPack.back().get(), std::memory_order_release);
}

bool growCustomPack() {
    CustomPack& pack = customPack();
    if (!pack.more) return false;
    std::optional<std::pair<LevelFile, std::string>> next = pack.more();
    if (!next) {
        pack.more = nullptr;
        return false;
    }
    CustomLevel level = customLevelOf(next->first, next->second);
    std::lock_guard guard(pack.lock);
    pack.levels.push_back(std::move(level));
    return true;
}

int levelSlotCount() { return kLevelCount + static_cast<int>(customPack().size()); }

bool isCustomLevel(int level) { return level >= kLevelCount && level < levelSlotCount(); }

uint64_t customLevelHash(int level) { return customLevel(level).hash; }

} // namespace velmora
