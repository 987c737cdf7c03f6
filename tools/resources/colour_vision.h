#pragma once
// How a colour looks to players with a colour-vision deficiency, and how light it looks.
// Both the contact sheet (to show the tiles as those players see them) and the tile
// legibility test (to check the tiles stay apart) use it.
#include <array>

#include "colour.h"

namespace velmora::art {

enum class Vision { Normal, Deuteranopia, Protanopia, Tritanopia };

inline constexpr std::array<Vision, 4> visions{Vision::Normal, Vision::Deuteranopia,
                                               Vision::Protanopia, Vision::Tritanopia};

const char* visionName(Vision vision);

// The colour as seen with the given vision, full severity (Machado, Oliveira and
// Fernandes, 2009), applied in linear light.
Colour simulate(Colour colour, Vision vision);

// CIELAB lightness L*, 0 (black) .. 100 (white), of an sRGB colour; alpha is ignored.
double lightness(Colour colour);

} // namespace velmora::art
