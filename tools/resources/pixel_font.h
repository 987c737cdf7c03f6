#pragma once
// Digits and a few letters 3 pixels wide and 5 high, for labelling the contact sheet
// without a font file.
#include <array>
#include <cstdint>

#include "canvas.h"

namespace velmora::art {

// One row per byte, the three low bits from left (4) to right (1).
inline constexpr std::array<std::array<uint8_t, 5>, 10> digitRows{{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};

// The initials of the colour visions on the contact sheet: N, D, P, T.
inline constexpr std::array<std::array<uint8_t, 5>, 4> visionInitials{{
    {5, 7, 7, 5, 5}, {6, 5, 5, 5, 6}, {7, 5, 7, 4, 4}, {7, 2, 2, 2, 2},
}};

void drawGlyph(Canvas& c, int x, int y, const std::array<uint8_t, 5>& rows, int scale, Colour colour);
// Draws `value` with its left edge at x, each font pixel scale x scale.
void drawNumber(Canvas& c, int x, int y, int value, int scale, Colour colour);
int numberWidth(int value, int scale);

} // namespace velmora::art
