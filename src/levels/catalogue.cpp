#include "levels/catalogue.h"

#include "core/tile_codes.h"
#include "levels/level_data.h"

#include <mutex>
#include <stdexcept>
#include <string_view>

namespace velmora {
namespace {

// Windows-1252 bytes written as escapes, so the bytes stay the same whatever the editor's
// encoding. Split literals keep an escape from swallowing the hex-looking letter after it.
constexpr std::array<std::string_view, kLevelCount> kNamesFr{
    "Premier pas",
    "Seconds pas",
    "Passage multiple",
    "Passage infini",
    "Une seule entr\xE9" "e",
    "Ici, deux entr\xE9" "e",
    "Boost !",
    "Super boost !",
    "L'escargot",
    "Mur, passage, mur, passage...",
    "Attention, \xE7" "a glisse",
    "Un peu plus compliqu\xE9",
    "La boucle",
    "Chemins",
    "Le premier niveau jamais fait :-)",
    "Le couloir",
    "Mur, passage, echec, mur, passage, echec",
    "Cl\xE9s et porte",
    "Revenir sur ses pas",
    "Attention, \xE7" "a glisse, bis",
    "Compte \xE0 rebourds",
    "Repos",
    "T\xE9l\xE9portation !",
    "Moustache",
    "Not yellow Submarine",
    "T\xEAte de chat",
    "Chemins crois\xE9s",
    "Soyez patient et attentif",
    "64 possibilit\xE9s",
    "/! sol glissant.",
};
// The English list differs only in the first name.
constexpr std::string_view kFirstNameEn = "Premiers pas";

constexpr int kCountdownLevel = 20;
constexpr int32_t kCountdownBudget = 12;

// Level 22's four teleporters, each pair listed once in each direction.
constexpr int kTeleportLevel = 22;
constexpr std::array<int32_t, 4> kTeleportEntries{217, 412, 232, 397};
constexpr std::array<int32_t, 4> kTeleportExits{412, 217, 397, 232};

struct LevelCatalogue {
    std::array<std::string, kLevelCount> levelNamesFr;
    std::array<std::string, kLevelCount> levelNamesEn;
    std::array<int32_t, kLevelCount> moveBudgets{};
    std::array<TeleportPairs, kLevelCount> teleportTable;
    LevelGrid emptyBoard{};
};

LevelCatalogue catalogue;
std::once_flag built;

void fillTables() {
    for (int level = 0; level < kLevelCount; ++level) {
        const auto i = static_cast<size_t>(level);
        catalogue.levelNamesFr[i] = kNamesFr[i];
        catalogue.levelNamesEn[i] = level == 0 ? kFirstNameEn : kNamesFr[i];
        catalogue.moveBudgets[i] = level == kCountdownLevel ? kCountdownBudget : -1;
        if (level == kTeleportLevel) {
            catalogue.teleportTable[i].entries.assign(kTeleportEntries.begin(), kTeleportEntries.end());
            catalogue.teleportTable[i].exits.assign(kTeleportExits.begin(), kTeleportExits.end());
        }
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

const LevelGrid& grid(int level) { return levelGrids[checkedIndex(level)]; }

const LevelGrid& emptyBoard() { return tables().emptyBoard; }

const std::string& levelName(Language language, int level) {
    const size_t i = checkedIndex(level);
    return language == Language::English ? tables().levelNamesEn[i] : tables().levelNamesFr[i];
}

int32_t moveBudget(int level) { return tables().moveBudgets[checkedIndex(level)]; }

const TeleportPairs& teleportPairs(int level) { return tables().teleportTable[checkedIndex(level)]; }

void buildLevelTables() { tables(); }

} // namespace velmora
