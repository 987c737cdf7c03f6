// Ice, the trails a slide scratches into it, and the gates set in ice.
#include <algorithm>

#include "core/tiles/tile_codes.h"
#include "half_grid.h"
#include "noise.h"
#include "tile_painters.h"

namespace velmora::art {
namespace {

// 134 is a fresh trail (4) and each decay step takes one away until 98 (1).
int trailStrength(int32_t code) { return (code - tile::IceTrailLast) / 12 + 1; }

// Glints of light on the ice, on the half-size grid: two long streaks and a short one,
// the sign that the surface slides.
const HalfGrid iceGlints = HalfGrid::fromRows({
    ".....#..........",
    "....#...........",
    "...#............",
    "..#.............",
    ".#..........#...",
    "...........#....",
    "..........#.....",
    ".........#......",
    "........#.......",
    ".......#........",
    "......#.........",
}, 1, 1);

} // namespace

void paintIce(Canvas& c, const Palette& p, int32_t) {
    Rng grain(0x1ce0);
    for (int y = 0; y < tileSize; ++y) {
        for (int x = 0; x < tileSize; ++x) {
            // Lighter towards the top left, like a polished surface catching the light.
            float sheen = 1.08f - 0.005f * static_cast<float>(x + y);
            c.set(x, y, scaled(p.ice, sheen * grain.between(0.98f, 1.02f)));
        }
    }
    c.fillRect(0, 0, tileSize, 2, lighten(p.ice, 0.25f));
    c.fillRect(0, 2, 2, tileSize - 2, lighten(p.ice, 0.25f));
    c.fillRect(0, tileSize - 2, tileSize, 2, darken(p.ice, 0.45f));
    c.fillRect(tileSize - 2, 0, 2, tileSize - 2, darken(p.ice, 0.45f));
    paintCells(c, iceGlints, p.glint);
}

// A slide grinds the ice into frost: cloudy patches and loose crystals, the same ones at
// every strength, fainter and fewer as the trail heals.
void paintIceTrail(Canvas& c, const Palette& p, int32_t code) {
    paintIce(c, p, tile::Ice);
    int strength = trailStrength(code);
    float s = static_cast<float>(strength);
    for (int y = 1; y < tileSize - 1; ++y) {
        for (int x = 1; x < tileSize - 1; ++x) {
            float patch = valueNoise(static_cast<float>(x), static_cast<float>(y), 6.0f, 0xf205u);
            c.blend(x, y, p.frost, std::max(0.0f, patch - 0.2f) * 0.25f * s);
        }
    }
    Rng crystals(0x7a11);
    for (int i = 0; i < 6 * strength; ++i) {
        int x = crystals.below(26) + 3;
        int y = crystals.below(26) + 3;
        c.blend(x, y, p.frost, 0.5f + 0.12f * s);
        c.blend(x + 1, y, p.frost, 0.25f + 0.1f * s);
        c.blend(x, y + 1, p.frost, 0.25f + 0.1f * s);
    }
}

// 90 can be walked onto (raised bars); 91 stops a step but lets a slide through, so its
// bars are drawn like frosted glass.
void paintIceGate(Canvas& c, const Palette& p, int32_t code) {
    paintIce(c, p, tile::Ice);
    if (code == tile::IceGateA) {
        paintGateBars(c, p, false, 1.0f);
        return;
    }
    Palette frosted = p;
    frosted.metal = mix(p.metal, p.frost, 0.5f);
    paintGateBars(c, frosted, true, 0.7f);
}


// The pictures of the tile table these painters draw.
namespace {
const PainterFor icePainter{tile::Picture::Ice, paintIce};
const PainterFor iceTrailPainter{tile::Picture::IceTrail, paintIceTrail};
const PainterFor iceGatePainter{tile::Picture::IceGate, paintIceGate};
} // namespace

} // namespace velmora::art
