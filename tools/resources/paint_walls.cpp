// The solid and empty tiles: walls, the background and its twinkle, and the neutral tile.
#include <cmath>

#include "core/tiles/tile_codes.h"
#include "noise.h"
#include "tile_painters.h"

namespace velmora::art {
namespace {

// Each brick or stone a little lighter or darker than its neighbours, the same on every
// run, so a wall does not look printed.
float brickShade(int row, int column) {
    uint32_t h = hash32(static_cast<uint32_t>(row * 31 + column) ^ 0xb71cu);
    return 0.88f + 0.2f * static_cast<float>(h >> 24) / 255.0f;
}

// Twinkle: a four-pointed star with a soft glow, `size` its half span in pixels.
void paintStar(Canvas& c, const Palette& p, float size, float intensity) {
    constexpr float centre = 15.5f;
    c.disc(centre, centre, size * 0.9f, p.star, 0.10f * intensity);
    c.disc(centre, centre, size * 0.5f, p.star, 0.18f * intensity);
    float root = std::sqrt(size);
    c.fillShape(
        [=](float x, float y) {
            return std::sqrt(std::abs(x - centre)) + std::sqrt(std::abs(y - centre)) <= root;
        },
        p.star, intensity);
    c.disc(centre, centre, std::max(0.8f, size * 0.18f), {255, 255, 255, 255}, intensity);
}

} // namespace

void paintWall(Canvas& c, const Palette& p, int32_t) {
    Rng grain(0x3a11);
    for (int y = 0; y < tileSize; ++y) {
        int row = y / 8;
        int ly = y % 8;
        for (int x = 0; x < tileSize; ++x) {
            int shifted = x + (row % 2) * 8;
            int lx = shifted % 16;
            Colour brick = scaled(p.brick, brickShade(row, (shifted / 16) % 2));
            Colour px = brick;
            if (ly == 7 || lx == 15) px = p.mortar;
            else if (ly == 0 || lx == 0) px = lighten(brick, 0.2f);
            else if (ly == 6 || lx == 14) px = darken(brick, 0.22f);
            c.set(x, y, scaled(px, grain.between(0.95f, 1.05f)));
        }
    }
}

// Big square stones in a running bond, chamfered, with a little lichen: heavier and
// older than the brick wall, so the two never read as one.
void paintAltWall(Canvas& c, const Palette& p, int32_t) {
    Rng grain(0x57a7);
    for (int y = 0; y < tileSize; ++y) {
        int row = y / 16;
        int ly = y % 16;
        for (int x = 0; x < tileSize; ++x) {
            int shifted = x + (row % 2) * 8;
            int lx = shifted % 16;
            Colour stone = scaled(p.stone, brickShade(row + 7, (shifted / 16) % 2));
            bool joint = ly == 15 || lx == 15;
            bool corner = (lx == 0 || lx == 14) && (ly == 0 || ly == 14);
            Colour px = stone;
            if (joint || corner) px = p.stoneJoint;
            else if (ly <= 1 || lx <= 1) px = lighten(stone, ly == 0 || lx == 0 ? 0.24f : 0.14f);
            else if (ly >= 13 || lx >= 13) px = darken(stone, ly == 14 || lx == 14 ? 0.3f : 0.16f);
            c.set(x, y, scaled(px, grain.between(0.93f, 1.06f)));
        }
    }
    for (int i = 0; i < 14; ++i) {
        int x = grain.below(28) + 2;
        int y = grain.below(28) + 2;
        c.blend(x, y, lighten(mix(p.stone, {150, 190, 90, 255}, 0.5f), 0.1f), 0.55f);
    }
}

void paintBackground(Canvas& c, const Palette& p, int32_t) {
    Rng grain(0x0b9d);
    c.fillRect(0, 0, tileSize, tileSize, p.background);
    for (int y = 0; y < tileSize; ++y)
        for (int x = 0; x < tileSize; ++x)
            if (grain.unit() < 0.08f) c.blend(x, y, p.backgroundSpeck, grain.between(0.4f, 1.0f));
}

// 135..142: the star grows and brightens.
void paintSparkleRise(Canvas& c, const Palette& p, int32_t code) {
    paintBackground(c, p, tile::Background);
    float step = static_cast<float>(code - tile::SparkleRiseFirst);
    paintStar(c, p, 2.0f + 1.5f * step, 0.45f + 0.08f * step);
}

// 131 down to 124: the full star dims and shrinks back into the dark.
void paintSparkleFade(Canvas& c, const Palette& p, int32_t code) {
    paintBackground(c, p, tile::Background);
    float step = static_cast<float>(tile::SparkleFadeFirst - code);
    paintStar(c, p, 12.0f - 0.6f * step, 0.9f - 0.1f * step);
}

void paintUnused(Canvas& c, const Palette& p, int32_t) {
    c.fillRect(0, 0, tileSize, tileSize, p.neutral);
    c.bevel(0, 0, tileSize, tileSize, lighten(p.neutral, 0.12f), darken(p.neutral, 0.25f));
}


// The pictures of the tile table these painters draw.
namespace {
const PainterFor wallPainter{tile::Picture::Wall, paintWall};
const PainterFor altWallPainter{tile::Picture::AltWall, paintAltWall};
const PainterFor backgroundPainter{tile::Picture::Background, paintBackground};
const PainterFor sparkleRisePainter{tile::Picture::SparkleRise, paintSparkleRise};
const PainterFor sparkleFadePainter{tile::Picture::SparkleFade, paintSparkleFade};
const PainterFor unusedPainter{tile::Picture::Unused, paintUnused};
} // namespace

} // namespace velmora::art
