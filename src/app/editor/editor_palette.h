#pragma once
// The editor's palette: every tile of the level legend, in legend order.
#include "core/tiles/board_legend.h"

#include <cstdint>

namespace velmora {

inline int paletteSize() { return static_cast<int>(kLevelLegend.size()); }
inline int32_t paletteCode(int index) { return kLevelLegend[static_cast<std::size_t>(index)].code; }

} // namespace velmora
