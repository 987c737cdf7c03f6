/*
 * Draws digits and other 3 x 5 glyphs as filled squares on a canvas, giving each digit of a number
 * a cell four font pixels wide, the last being the gap.
 */
#include "pixel_font.h"

#include <string>

namespace velmora::art {

int numberWidth(int value, int scale) {
    int digits = static_cast<int>(std::to_string(value).size());
    // The gap after the last digit is left out: 144 at scale 2 is (12 - 1) * 2 = 22 wide.
    return (4 * digits - 1) * scale;
}

void drawGlyph(Canvas& c, int x, int y, const std::array<uint8_t, 5>& rows, int scale, Colour colour) {
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (rows[static_cast<size_t>(row)] & (4 >> col))
                c.fillRect(x + col * scale, y + row * scale, scale, scale, colour);
}

void drawNumber(Canvas& c, int x, int y, int value, int scale, Colour colour) {
    int left = x;
    for (char digit : std::to_string(value)) {
        drawGlyph(c, left, y, digitRows[static_cast<size_t>(digit - '0')], scale, colour);
        left += 4 * scale;
    }
}

} // namespace velmora::art
