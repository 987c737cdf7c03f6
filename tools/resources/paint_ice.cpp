// Ice, the trails a slide scratches into it, and the gates set in ice.
#include <algorithm>

#include "core/tile_codes.h"
#include "noise.h"
#include "tile_painters.h"

namespace velmora::art {
namespace {

// 134 is a fresh trail (4) and each decay step takes one away until 98 (1).
int trailStrength(int32_t code) { return (code - tile::IceTrailLast) / 12 + 1; }

} // namespace

void paintIce(Canvas& c, const Palette& p, int32_t) {
    Rng grain(0x1ce0);
    for (int y = 0; y < tileSize; ++y) {
        for (int x = 0; x < tileSize; ++x) {
            // Lighter towards the top left, like a polished surface catching the light.
            float sheen = 1.06f - 0.004f * static_cast<float>(x + y);
            c.set(x, y, scaled(p.ice, sheen * grain.between(0.98f, 1.02f)));
        }
    }
    c.bevel(0, 0, tileSize - 1, tileSize - 1, lighten(p.ice, 0.6f), darken(p.ice, 0.12f));
    c.fillRect(0, tileSize - 1, tileSize, 1, darken(p.ice, 0.35f));
    c.fillRect(tileSize - 1, 0, 1, tileSize, darken(p.ice, 0.35f));
    Colour glint = lighten(p.ice, 0.8f);
    c.line(5, 13, 13, 5, glint, 0.9f);
    c.line(6, 14, 14, 6, glint, 0.45f);
    c.line(19, 26, 26, 19, glint, 0.7f);
    c.line(22, 26, 26, 22, glint, 0.4f);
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

} // namespace velmora::art
