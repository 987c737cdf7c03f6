#pragma once
// Each tile code drawn by the painter registered for its picture in the tile table
// (core/tiles/tile_table.h), and the tile sheet built from them.
#include <cstdint>

#include "canvas.h"
#include "palette.h"

namespace velmora::art {

// Tiles per row of the sheet: 16 x 9 = 144 places for the codes 0..142.
inline constexpr int sheetColumns = 16;
inline constexpr int sheetRows = 9;

Canvas paintTile(int32_t code, const Palette& palette);
Canvas paintTileSheet(const Palette& palette);

} // namespace velmora::art
