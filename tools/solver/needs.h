#pragma once
// Whether each level needs what it introduces: the tiles its outline holds that no earlier
// level's does. A level needs such a tile when, with every cell of it replaced by a neutral
// tile, the level can no longer be finished.
#include "core/tiles/tile_table.h"
#include "solver/settled_model.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::solver {

// One mechanic to teach: the codes of one tile kind that share its rule. Each arrow direction,
// each key letter, each door letter (its pieces together) and each teleporter (its frames)
// is one; a kind whose codes the tile table tells apart (visit counts, one-way sides) has one
// per code. Walls, plain floors and crumbling are what every level is made of: no mechanic.
struct NeededKind {
    TileKind kind;
    int32_t code;           // its first code
    std::string name;       // the table's name, with the code where codes of that name differ
    int32_t neutral;        // what stands in for it when its mechanic is taken away

    bool contains(int32_t code) const;
};

// The mechanic a code belongs to; nothing for what teaches no mechanic.
std::optional<NeededKind> kindOf(int32_t code);

// The kinds level `level`'s outline holds that no earlier level's outline holds.
std::vector<NeededKind> newKinds(int level);

// The board with every cell of `kind` replaced by its neutral tile.
SettledState withoutKind(const SettledState& state, const NeededKind& kind);

// Whether the level can be finished with `kind` taken away.
bool finishableWithout(const SettledState& start, const TeleportPairs& pairs,
                       const NeededKind& kind);

// The four levels whose grids are fixed: reported, but kept as they are whatever they show.
bool isFixedLevel(int level);

// One line per new kind of each level (all levels, or only `only`), names given by `nameOf`;
// false when a designed level can be finished without one of its new kinds.
bool reportNeeds(int only, const std::function<std::string(int)>& nameOf);

} // namespace velmora::solver
