#pragma once
// Every tile code the board can hold. A code decides both the cell's rule and its picture;
// the codes and their traits are the rows of the tile table (core/tiles/tile_table.h), and these
// are lookups in it.
#include "core/tiles/tile_table.h"

#include <cstdint>

namespace velmora::tile {

// Codes the table lists: every code a level holds or a rule produces.
constexpr bool isListed(int32_t c) { return !tableRow(c).name.empty(); }

constexpr bool isCrumbling(int32_t c) { return tableRow(c).kind == TileKind::Crumbling; }
constexpr bool isArrow(int32_t c) { return tableRow(c).throws.has_value(); }
constexpr bool isEntryFloor(int32_t c) { return tableRow(c).kind == TileKind::OneWayFloor; }
constexpr bool isKey(int32_t c) { return tableRow(c).key >= 0; }
constexpr bool isMultiFloor(int32_t c) { return tableRow(c).kind == TileKind::MultiFloor; }
constexpr bool isTeleporter(int32_t c) { return tableRow(c).step == Step::Teleport; }
// Ice and its trails: the cells a slide passes over.
constexpr bool isIce(int32_t c) { return tableRow(c).kind == TileKind::Ice; }
// The trails a slide leaves: ice that time turns back into plain ice.
constexpr bool isIceTrail(int32_t c) { return isIce(c) && tableRow(c).decaysTo != kSame; }
// Codes the decay worker changes: crumbling floors, ice trails, and an occupied floor once
// the block stands on it (which needs the block's cell as well).
constexpr bool decays(int32_t c) { return tableRow(c).decaysTo != kSame || tableRow(c).startsCrumbling; }
constexpr bool isDoor(int32_t c) { return tableRow(c).door >= 0; }
constexpr bool isOccupiedForm(int32_t c) { return tableRow(c).vacated != kSame; }

// The code a cell takes while the block stands on it. Ice kinds are returned unchanged:
// the block does not stay on them, a slide follows.
constexpr int32_t occupy(int32_t code) { return orSame(tableRow(code).occupied, code); }

// The code a cell gets back once the block has left it. A plain occupied floor (30) has
// no way back: it crumbles instead.
constexpr int32_t vacate(int32_t code) { return orSame(tableRow(code).vacated, code); }

// Codes that keep a level from being finished.
constexpr bool isUnfinished(int32_t code) { return tableRow(code).unfinished; }

// A plain occupied floor: it enters the crumble once the block has left it.
constexpr bool startsCrumbling(int32_t code) { return tableRow(code).startsCrumbling; }

// The visits a code still needs: 1 for a floor, an arrow or a one-way floor, 2 to 4 for the
// multi-visit floors, 0 for everything the level does not wait for a visit of.
constexpr int visitsOf(int32_t code) { return tableRow(code).visits; }

// The number the block shows: the visits the multi-visit floor under it will still need
// once the block has left; 0 on every other code.
constexpr int visitsOwedUnderBlock(int32_t code) {
    return isMultiFloor(tableRow(code).drawnUnder) ? visitsOf(vacate(code)) : 0;
}

// Ice of every kind, and ice gates in every phase: a block on them may slide on.
constexpr bool isIcy(int32_t code) {
    const auto slides = [](int32_t c) {
        const TileRow& row = tableRow(c);
        return row.step == Step::Slide || row.slide == Slide::Passes || row.slippery;
    };
    return slides(code) || slides(vacate(code));
}

// Ice gates in every phase, the one under the block included.
constexpr bool isIceGate(int32_t code) {
    return isIcy(code) && tableRow(vacate(code)).kind == TileKind::Gate;
}

// Codes no rule of the settled model ever writes on: closed for good, and time leaves them.
constexpr bool neverChanges(int32_t code) { return isClosedForGood(code) && !decays(code); }

} // namespace velmora::tile
