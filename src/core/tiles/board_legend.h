#pragma once
// The characters that stand for tile codes where boards are written as text: the level
// files and the small boards of the rules tests read the same legend. Each character is a
// trait of its code's row in the tile table.
#include "core/tiles/tile_table.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora {

struct LegendEntry {
    char character;
    int32_t code;
};

namespace detail {

constexpr std::size_t legendSize() {
    std::size_t size = 0;
    for (const tile::TileRow& row : tile::kTileRows) size += row.character != 0 ? 1 : 0;
    return size;
}

} // namespace detail

// One character per code, in the order of the table's rows.
inline constexpr std::array<LegendEntry, detail::legendSize()> kLevelLegend = [] {
    std::array<LegendEntry, detail::legendSize()> legend{};
    std::size_t next = 0;
    for (const tile::TileRow& row : tile::kTileRows)
        if (row.character != 0) legend[next++] = {row.character, row.code};
    return legend;
}();

constexpr bool charactersAreDistinct() {
    for (std::size_t i = 0; i < kLevelLegend.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (kLevelLegend[i].character == kLevelLegend[j].character) return false;
    return true;
}
static_assert(charactersAreDistinct(), "each legend character stands for one code");

} // namespace velmora
