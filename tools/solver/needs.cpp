/*
 * Tests whether a level depends on each mechanic it introduces by taking that mechanic away and
 * solving again. Tile codes from the level outlines are reduced to one representative per
 * mechanic, and those met in earlier levels are dropped. For each one left, the starting board is
 * copied with its cells made neutral and handed to the solver; a board that still solves marks the
 * mechanic as not needed.
 */
#include "needs.h"

#include "solver/search.h"

#include "core/tiles/tile_codes.h"
#include "levels/builtin/catalogue.h"
#include "levels/format/level_outlines.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace velmora::solver {
namespace {

// Two codes are one mechanic when they share a kind and a name (door pieces, teleporter
// frames), and the kind does not tell its codes apart.
bool sameMechanic(int32_t a, int32_t b) {
    const tile::TileRow& x = tile::tableRow(a);
    const tile::TileRow& y = tile::tableRow(b);
    // A code without a kind matches nothing, not even itself.
    if (!x.kind || x.kind != y.kind || x.name != y.name) return false;
    return a == b || !tile::kindRowOf(*x.kind).codesApart;
}

constexpr std::array<int, 4> kFixedLevels{0, 7, 17, 22};

std::string_view nameOfNeutral(int32_t code) { return tile::tableRow(code).name; }

// UTF-8 text padded to a width in characters, so accented names keep the columns.
std::string padded(std::string text, size_t width) {
    // UTF-8 continuation bytes have the top bits 10, so they are skipped: "é" takes two bytes but
    // counts as one column.
    const size_t shown = static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    if (shown < width) text.append(width - shown, ' ');
    return text;
}

// Comparing codes is enough because kindOf reduces a mechanic to its lowest code, whichever of its
// codes was met.
bool sameKind(const NeededKind& a, const NeededKind& b) { return a.code == b.code; }

} // namespace

bool NeededKind::contains(int32_t other) const { return sameMechanic(code, other); }

std::optional<NeededKind> kindOf(int32_t code) {
    const tile::TileRow& row = tile::tableRow(code);
    if (!row.kind || tile::kindRowOf(*row.kind).neutral == tile::kNotTaught) return std::nullopt;
    int32_t first = code;
    bool nameShared = false;
    // The whole table is scanned, so the result does not depend on which code came in. If codes 12
    // and 13 share a name but are told apart, each gets its own number as a suffix.
    for (const tile::TileRow& other : tile::kTileRows) {
        if (sameMechanic(code, other.code)) first = std::min(first, other.code);
        else nameShared = nameShared || other.name == row.name;
    }
    std::string name(row.name);
    if (nameShared) name += ' ' + std::to_string(first);
    return NeededKind{*row.kind, first, name, tile::kindRowOf(*row.kind).neutral};
}

std::vector<NeededKind> newKinds(int level) {
    std::vector<NeededKind> seen;
    std::vector<NeededKind> added;
    // Counting must start at level 0, since `seen` has to hold every earlier mechanic before
    // `level` itself is reached.
    for (int earlier = 0; earlier <= level; ++earlier) {
        for (int32_t code : kLevelOutlines[static_cast<size_t>(earlier)].otherCodes()) {
            const auto kind = kindOf(code);
            if (!kind) continue;
            const auto same = [&](const NeededKind& k) { return sameKind(k, *kind); };
            if (std::any_of(seen.begin(), seen.end(), same)) continue;
            // Recorded for the current level too, so a mechanic with several codes there is added
            // once.
            seen.push_back(*kind);
            if (earlier == level) added.push_back(*kind);
        }
    }
    return added;
}

SettledState withoutKind(const SettledState& state, const NeededKind& kind) {
    SettledState changed = state;
    for (auto& cell : changed.cells)
        if (kind.contains(cell)) cell = static_cast<uint8_t>(kind.neutral);
    return changed;
}

bool finishableWithout(const SettledState& start, const TeleportPairs& pairs,
                       const NeededKind& kind) {
    return solve(withoutKind(start, kind), pairs).solved;
}

bool isFixedLevel(int level) {
    return std::find(kFixedLevels.begin(), kFixedLevels.end(), level) != kFixedLevels.end();
}

bool reportNeeds(int only, const std::function<std::string(int)>& nameOf) {
    bool allNeeded = true;
    for (int level = 0; level < kLevelCount; ++level) {
        // A negative `only` selects all levels.
        if (only >= 0 && level != only) continue;
        const SettledState start = initialState(grid(level), moveBudget(level));
        const TeleportPairs& pairs = teleportPairs(level);
        const auto kinds = newKinds(level);
        std::printf("%2d %s", level, padded("\"" + nameOf(level) + "\"", 44).c_str());
        if (kinds.empty()) std::printf(" nothing new");
        for (const NeededKind& kind : kinds) {
            // Each mechanic is removed alone from the same untouched start; the others stay in
            // place.
            const bool needed = !finishableWithout(start, pairs, kind);
            const std::string swap =
                std::string(kind.name) + " -> " + std::string(nameOfNeutral(kind.neutral));
            std::printf("  %s: %s", swap.c_str(), needed ? "needed" : "NOT NEEDED");
            // A fixed level still prints its verdict but cannot turn the result false.
            if (!needed && !isFixedLevel(level)) allNeeded = false;
        }
        std::printf("%s\n", isFixedLevel(level) ? "  (fixed level)" : "");
    }
    return allNeeded;
}

} // namespace velmora::solver
