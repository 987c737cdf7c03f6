#pragma once
// The window icon at the sizes desktop menus and software centres ask for.
#include <array>

#include "canvas.h"

namespace velmora::art {

inline constexpr std::array<int, 5> desktopIconSizes{32, 48, 64, 128, 256};

// The icon is pixel art, so it is enlarged in whole steps to keep its pixels square; a
// size that is no multiple of 32 is drawn larger and each block of pixels averaged.
Canvas paintDesktopIcon(int size);

} // namespace velmora::art
