#pragma once
// Whether each level needs what it introduces: the tiles its outline holds that no earlier
// level's does. A level needs such a tile when, with every cell of it replaced by a neutral
// tile, the level can no longer be finished.
#include "solver/settled_model.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::solver {

struct TileKind {
    int32_t first;  // codes first..last: the pieces of one door share a kind
    int32_t last;
    std::string_view name;
    int32_t neutral;  // what stands in for the kind when its mechanic is taken away
};

// The kind a code belongs to; nothing for wall pieces, which teach no mechanic.
std::optional<TileKind> kindOf(int32_t code);

// The kinds level `level`'s outline holds that no earlier level's outline holds.
std::vector<TileKind> newKinds(int level);

// The board with every cell of `kind` replaced by its neutral tile.
SettledState withoutKind(const SettledState& state, const TileKind& kind);

// Whether the level can be finished with `kind` taken away.
bool finishableWithout(const SettledState& start, const TeleportPairs& pairs,
                       const TileKind& kind);

// The four levels whose grids are fixed: reported, but kept as they are whatever they show.
bool isFixedLevel(int level);

// One line per new kind of each level (all levels, or only `only`), names given by `nameOf`;
// false when a designed level can be finished without one of its new kinds.
bool reportNeeds(int only, const std::function<std::string(int)>& nameOf);

} // namespace velmora::solver
