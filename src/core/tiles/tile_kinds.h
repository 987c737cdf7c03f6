#pragma once
// The kinds of tile a player tells apart: what the legend explains and what the records
// remember having met. Walls and the background are not among them: they explain themselves.
// Each code's kind is a trait of its row in the tile table.
#include "core/board.h"
#include "core/tiles/tile_table.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

// TileKind and kTileKindCount come with the tile table, where each kind has its row.
using TileKindSet = std::bitset<kTileKindCount>;

constexpr std::size_t indexOf(TileKind kind) { return static_cast<std::size_t>(kind); }

// The kind a code shows; an occupied form counts as the tile it gives back. Nothing for
// walls, background, sparkles and the plain occupied floor (it only ever crumbles).
std::optional<TileKind> kindOf(int32_t code);

// One picture worth explaining: its kind and the code to draw for it.
struct KindSeen {
    TileKind kind;
    int32_t code;
    bool operator==(const KindSeen&) const = default;
};

// Every kind on `codes`, in kind order; multi-visit floors once per visit count and
// one-way floors once per set of open sides, every other kind once.
std::vector<KindSeen> kindsSeen(std::span<const int32_t> codes);

// The kinds among `codes`.
TileKindSet kindSetOf(std::span<const int32_t> codes);

// The kinds the note on new tiles names when a level shows them for the first time.
TileKindSet announcedKinds();

// The board's codes as they are now, read once each.
std::vector<int32_t> boardCodes();

} // namespace velmora
