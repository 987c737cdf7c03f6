#include "needs.h"

#include "solver/search.h"

#include "core/tile_codes.h"
#include "levels/catalogue.h"
#include "levels/level_outlines.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace velmora::solver {
namespace {

using namespace tile;

// Walls and plain floors are what every level is made of, not mechanics of their own.
// Endless floors, arrows, one-way floors, ice, gates, doors and teleporters give way to Wall: the
// check then asks whether the block must use those cells at all. Plain floor would add cells
// that need a visit, so a level could fail the check for a reason that has nothing to do with
// the tile. Multi-visit floors become plain floors (is the second visit needed?), and keys
// become endless floors (the cell stays walkable, only the doors stay shut).
constexpr std::array<TileKind, 24> kKinds{{
    {ArrowLeft, ArrowLeft, "ArrowLeft", Wall},
    {ArrowUp, ArrowUp, "ArrowUp", Wall},
    {ArrowRight, ArrowRight, "ArrowRight", Wall},
    {ArrowDown, ArrowDown, "ArrowDown", Wall},
    {EndlessFloor, EndlessFloor, "EndlessFloor", Wall},
    {36, 36, "EntryFloor 36", Wall},
    {38, 38, "EntryFloor 38", Wall},
    {40, 40, "EntryFloor 40", Wall},
    {41, 41, "EntryFloor 41", Wall},
    {44, 44, "EntryFloor 44", Wall},
    {47, 47, "EntryFloor 47", Wall},
    {48, 48, "EntryFloor 48", Wall},
    {GateClosed, GateClosed, "GateClosed", Wall},
    {DoorAFirst, DoorALast, "DoorA", Wall},
    {DoorBFirst, DoorBLast, "DoorB", Wall},
    {DoorCFirst, DoorCLast, "DoorC", Wall},
    {KeyA, KeyA, "KeyA", EndlessFloor},
    {KeyB, KeyB, "KeyB", EndlessFloor},
    {KeyC, KeyC, "KeyC", EndlessFloor},
    {MultiFloor2, MultiFloor2, "MultiFloor2", Floor},
    {MultiFloor3, MultiFloor3, "MultiFloor3", Floor},
    {MultiFloor4, MultiFloor4, "MultiFloor4", Floor},
    {Ice, Ice, "Ice", Wall},
    {TeleporterFirst, TeleporterLast, "Teleporter", Wall},
}};

constexpr std::array<int, 4> kFixedLevels{0, 7, 17, 22};

std::string_view nameOfNeutral(int32_t code) {
    switch (code) {
    case Floor: return "Floor";
    case EndlessFloor: return "EndlessFloor";
    default: return "Wall";
    }
}

// UTF-8 text padded to a width in characters, so accented names keep the columns.
std::string padded(std::string text, size_t width) {
    const size_t shown = static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    if (shown < width) text.append(width - shown, ' ');
    return text;
}

bool sameKind(const TileKind& a, const TileKind& b) { return a.first == b.first; }

} // namespace

std::optional<TileKind> kindOf(int32_t code) {
    for (const TileKind& kind : kKinds)
        if (code >= kind.first && code <= kind.last) return kind;
    return std::nullopt;
}

std::vector<TileKind> newKinds(int level) {
    std::vector<TileKind> seen;
    std::vector<TileKind> added;
    for (int earlier = 0; earlier <= level; ++earlier) {
        for (int32_t code : kLevelOutlines[static_cast<size_t>(earlier)].otherCodes()) {
            const auto kind = kindOf(code);
            if (!kind) continue;
            const auto same = [&](const TileKind& k) { return sameKind(k, *kind); };
            if (std::any_of(seen.begin(), seen.end(), same)) continue;
            seen.push_back(*kind);
            if (earlier == level) added.push_back(*kind);
        }
    }
    return added;
}

SettledState withoutKind(const SettledState& state, const TileKind& kind) {
    SettledState changed = state;
    for (auto& cell : changed.cells)
        if (cell >= kind.first && cell <= kind.last) cell = static_cast<uint8_t>(kind.neutral);
    return changed;
}

bool finishableWithout(const SettledState& start, const TeleportPairs& pairs,
                       const TileKind& kind) {
    return solve(withoutKind(start, kind), pairs).solved;
}

bool isFixedLevel(int level) {
    return std::find(kFixedLevels.begin(), kFixedLevels.end(), level) != kFixedLevels.end();
}

bool reportNeeds(int only, const std::function<std::string(int)>& nameOf) {
    bool allNeeded = true;
    for (int level = 0; level < kLevelCount; ++level) {
        if (only >= 0 && level != only) continue;
        const SettledState start = initialState(level);
        const TeleportPairs& pairs = teleportPairs(level);
        const auto kinds = newKinds(level);
        std::printf("%2d %s", level, padded("\"" + nameOf(level) + "\"", 44).c_str());
        if (kinds.empty()) std::printf(" nothing new");
        for (const TileKind& kind : kinds) {
            const bool needed = !finishableWithout(start, pairs, kind);
            const std::string swap =
                std::string(kind.name) + " -> " + std::string(nameOfNeutral(kind.neutral));
            std::printf("  %s: %s", swap.c_str(), needed ? "needed" : "NOT NEEDED");
            if (!needed && !isFixedLevel(level)) allNeeded = false;
        }
        std::printf("%s\n", isFixedLevel(level) ? "  (fixed level)" : "");
    }
    return allNeeded;
}

} // namespace velmora::solver
