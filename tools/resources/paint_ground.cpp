// The walkable slabs: floor, its crumbling stages, arrows, the endless floor, the one-way
// floors and the floors that need several visits.
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "core/tile_codes.h"
#include "noise.h"
#include "tile_painters.h"

namespace velmora::art {
namespace {

constexpr uint32_t floorSeed = 0xf100u;

// Quarter turns that bring a shape drawn pointing right onto each arrow's direction.
constexpr int arrowTurns(int32_t code) {
    switch (code) {
    case tile::ArrowLeft: return 2;
    case tile::ArrowUp: return 3;
    case tile::ArrowDown: return 1;
    default: return 0;
    }
}

// Sides of a one-way floor: bit k is the side k quarter turns clockwise from the top.
enum Side : unsigned { Top = 1, Right = 2, Bottom = 4, Left = 8 };

// Which edges let the block in. Moving down, the block comes in over the top edge;
// moving left, over the right edge.
constexpr unsigned Down = Top, Up = Bottom, MoveLeft = Right, MoveRight = Left;
constexpr std::array<unsigned, 14> entrySides{
    Down,                 // 36
    Up,                   // 37
    MoveLeft,             // 38
    MoveRight,            // 39
    Down | MoveLeft,      // 40
    Up | MoveLeft,        // 41
    Up | MoveRight,       // 42
    Down | MoveRight,     // 43
    MoveRight | MoveLeft, // 44
    Down | Up,            // 45
    Up | MoveRight | MoveLeft,   // 46
    Down | Up | MoveRight,       // 47
    Down | MoveRight | MoveLeft, // 48
    Down | Up | MoveLeft,        // 49
};

// Draws a shape with a dark outline one pixel wide and a soft drop shadow.
void outlined(Canvas& c, std::span<const Point> shape, Colour fill, Colour edge) {
    std::vector<Point> moved(shape.begin(), shape.end());
    auto shiftedBy = [&](float dx, float dy) {
        for (size_t i = 0; i < shape.size(); ++i) moved[i] = {shape[i].x + dx, shape[i].y + dy};
        return std::span<const Point>(moved);
    };
    c.polygon(shiftedBy(1.5f, 1.5f), edge, 0.35f);
    for (auto [dx, dy] : {std::pair{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}})
        c.polygon(shiftedBy(dx, dy), edge);
    c.polygon(shape, fill);
}

template <size_t N>
std::array<Point, N> turned(const std::array<Point, N>& shape, int turns) {
    std::array<Point, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = rotateQuarter(shape[i], turns);
    return out;
}

void paintPip(Canvas& c, const Palette& p, float x, float y) {
    c.disc(x + 0.6f, y + 0.8f, 3.4f, p.ink, 0.35f);
    c.disc(x, y, 3.2f, p.ink);
    c.disc(x, y, 2.3f, p.pip);
    c.disc(x - 0.8f, y - 0.8f, 0.9f, lighten(p.pip, 0.6f));
}

} // namespace

void paintSlab(Canvas& c, Colour base, Colour seam, uint32_t seed) {
    Rng grain(seed);
    for (int y = 0; y < tileSize; ++y) {
        for (int x = 0; x < tileSize; ++x) {
            // A soft fall of light from the top left: each slab reads as a raised, worn stone.
            float light = 1.05f - 0.0022f * static_cast<float>(x + y);
            c.set(x, y, scaled(base, light * grain.between(0.96f, 1.03f)));
        }
    }
    for (int i = 0; i < 12; ++i)
        c.blend(grain.below(28) + 2, grain.below(28) + 2, darken(base, 0.2f), 0.6f);
    c.bevel(0, 0, tileSize - 1, tileSize - 1, lighten(base, 0.3f), darken(base, 0.16f));
    c.fillRect(0, tileSize - 1, tileSize, 1, seam);
    c.fillRect(tileSize - 1, 0, 1, tileSize, seam);
}

void paintFloorBase(Canvas& c, const Palette& p) { paintSlab(c, p.floor, p.seam, floorSeed); }

void paintFloor(Canvas& c, const Palette& p, int32_t) { paintFloorBase(c, p); }

// 5 down to 1: the slab cracks, then falls apart into the wall underneath. The same
// noise field drives every stage, so each stage loses pieces the previous one still had.
void paintCrumbling(Canvas& c, const Palette& p, int32_t code) {
    int stage = tile::CrumblingFirst + 1 - code;  // 1 = first cracks .. 5 = rubble
    constexpr std::array<float, 6> keepAbove{0, 0.0f, 0.36f, 0.5f, 0.62f, 0.76f};
    Canvas slab(tileSize, tileSize);
    // The slab itself dulls towards the wall's colour as it breaks.
    paintSlab(slab, mix(p.floor, p.brick, 0.08f * static_cast<float>(stage)), p.seam, floorSeed);
    paintWall(c, p, tile::Wall);
    auto kept = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= tileSize || y >= tileSize) return true;
        return valueNoise(static_cast<float>(x), static_cast<float>(y), 7.0f, 0xc2b1u) >=
               keepAbove[static_cast<size_t>(stage)];
    };
    for (int y = 0; y < tileSize; ++y) {
        for (int x = 0; x < tileSize; ++x) {
            if (!kept(x, y)) continue;
            Colour px = slab.at(x, y);
            if (!kept(x + 1, y) || !kept(x, y + 1)) px = darken(px, 0.45f);
            else if (!kept(x - 1, y) || !kept(x, y - 1)) px = lighten(px, 0.2f);
            c.set(x, y, px);
        }
    }
    // Cracks wander from a point with a slowly turning heading, two more at every
    // stage, the earlier ones kept; they only mark what is left of the slab.
    Rng walk(0xc7ac);
    std::vector<std::pair<int, int>> crack;
    for (int line = 0; line < 2 * stage; ++line) {
        float x = walk.between(6, 26);
        float y = walk.between(6, 26);
        float heading = walk.between(0, 2 * std::numbers::pi_v<float>);
        for (int step = 0; step < 4; ++step) {
            heading += walk.between(-0.8f, 0.8f);
            float nx = x + 3.5f * std::cos(heading);
            float ny = y + 3.5f * std::sin(heading);
            walkLine(static_cast<int>(x), static_cast<int>(y), static_cast<int>(nx), static_cast<int>(ny),
                     [&](int px, int py) { crack.emplace_back(px, py); });
            x = nx;
            y = ny;
        }
    }
    for (auto [x, y] : crack) {
        if (!kept(x, y)) continue;
        c.blend(x, y, p.hole, 0.8f);
        c.blend(x + 1, y + 1, lighten(p.floor, 0.3f), 0.25f);
    }
}

void paintArrow(Canvas& c, const Palette& p, int32_t code) {
    paintFloorBase(c, p);
    constexpr std::array<Point, 7> right{{{6, 12.5f}, {16, 12.5f}, {16, 6}, {26.5f, 16},
                                          {16, 26}, {16, 19.5f}, {6, 19.5f}}};
    outlined(c, turned(right, arrowTurns(code)), p.arrow, p.arrowEdge);
    // A lit upper face keeps the arrow from looking flat, whatever its direction.
    constexpr std::array<Point, 4> shine{{{7, 13.5f}, {17, 13.5f}, {17, 15}, {7, 15}}};
    c.polygon(turned(shine, arrowTurns(code)), lighten(p.arrow, 0.35f), 0.6f);
}

// A golden slab marked with the infinity sign: it never wears out.
void paintEndlessFloor(Canvas& c, const Palette& p, int32_t) {
    paintSlab(c, p.gold, darken(p.gold, 0.5f), floorSeed ^ 0x9u);
    c.bevel(3, 3, 25, 25, darken(p.gold, 0.2f), lighten(p.gold, 0.35f));
    std::vector<Point> curve;
    for (int i = 0; i < 240; ++i) {
        float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 240.0f;
        float s = std::sin(t);
        float d = 1 + s * s;
        curve.push_back({15.5f + 10.5f * std::cos(t) / d, 15.5f + 10.5f * s * std::cos(t) / d});
    }
    auto near = [&](float width) {
        return [&curve, width](float x, float y) {
            for (const Point& q : curve)
                if ((q.x - x) * (q.x - x) + (q.y - y) * (q.y - y) <= width * width) return true;
            return false;
        };
    };
    c.fillShape(near(2.6f), lighten(p.gold, 0.5f), 0.5f);
    c.fillShape(near(1.7f), p.goldMark);
}

// Open edges carry a chevron pointing in; closed edges a thick bar.
void paintEntryFloor(Canvas& c, const Palette& p, int32_t code) {
    paintFloorBase(c, p);
    unsigned open = entrySides[static_cast<size_t>(code - tile::EntryFloorFirst)];
    constexpr std::array<Point, 4> bar{{{0, 0}, {32, 0}, {32, 5}, {0, 5}}};
    constexpr std::array<Point, 4> barShine{{{0, 0}, {32, 0}, {32, 1}, {0, 1}}};
    // Small enough that the chevrons of two neighbouring sides never touch.
    constexpr std::array<Point, 6> chevron{
        {{10.5f, 4}, {16, 8.5f}, {21.5f, 4}, {21.5f, 7.5f}, {16, 12}, {10.5f, 7.5f}}};
    for (int turns = 0; turns < 4; ++turns) {
        if (open & (1u << turns)) continue;
        c.polygon(turned(bar, turns), p.entryBar);
        c.polygon(turned(barShine, turns), lighten(p.entryBar, 0.35f));
    }
    for (int turns = 0; turns < 4; ++turns)
        if (open & (1u << turns)) outlined(c, turned(chevron, turns), p.chevron, p.ink);
}

// 83..85: two, three or four pips on a raised plate of as many layers.
void paintMultiFloor(Canvas& c, const Palette& p, int32_t code) {
    paintFloorBase(c, p);
    int visits = code - tile::MultiFloor2 + 2;
    for (int layer = 1; layer < visits; ++layer) {
        int inset = 2 + 3 * layer;
        int side = tileSize - 1 - 2 * inset;
        c.fillRect(inset, inset, side, side, lighten(p.floor, 0.05f * static_cast<float>(layer)));
        c.bevel(inset, inset, side, side, lighten(p.floor, 0.4f), darken(p.floor, 0.35f));
    }
    constexpr std::array<std::array<Point, 4>, 3> pips{{
        {{{12, 12}, {19, 19}}},
        {{{10.5f, 10.5f}, {15.5f, 15.5f}, {20.5f, 20.5f}}},
        {{{11.5f, 11.5f}, {19.5f, 11.5f}, {11.5f, 19.5f}, {19.5f, 19.5f}}},
    }};
    for (int i = 0; i < visits; ++i) {
        Point pip = pips[static_cast<size_t>(visits - 2)][static_cast<size_t>(i)];
        paintPip(c, p, pip.x, pip.y);
    }
}

} // namespace velmora::art
