/*
 * Resizes the painted icon by a whole-number enlargement followed by a whole-number reduction, so
 * no pixel is ever split.
 */
#include "desktop_icons.h"

#include <numeric>

#include "palette.h"
#include "pictures.h"

namespace velmora::art {

Canvas paintDesktopIcon(int size) {
    const Canvas icon = paintIcon(normalColours);
    // For a 32-pixel icon and size 48 the common divisor is 16: enlarge 3 times to 96, then
    // average 2 x 2 blocks. Size 64 gives down = 1, a plain enlargement. The size must be
    // positive.
    const int common = std::gcd(size, icon.width());
    const int up = size / common;
    const int down = icon.width() / common;
    Canvas large(icon.width() * up, icon.height() * up);
    large.blit(icon, 0, 0, up);

    Canvas out(size, size);
    const int count = down * down;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < down; ++j) {
                for (int i = 0; i < down; ++i) {
                    Colour c = large.at(x * down + i, y * down + j);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    a += c.a;
                }
            }
            // Adding half the count rounds to nearest instead of down.
            auto average = [count](int sum) { return static_cast<uint8_t>((sum + count / 2) / count); };
            out.set(x, y, {average(r), average(g), average(b), average(a)});
        }
    }
    return out;
}

} // namespace velmora::art
