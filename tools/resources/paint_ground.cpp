// The walkable slabs: floor, its crumbling stages, arrows, the endless floor, the one-way
// floors and the floors that need several visits.
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/tiles/tile_codes.h"
#include "half_grid.h"
#include "noise.h"
#include "tile_painters.h"

namespace velmora::art {
namespace {

constexpr uint32_t floorSeed = 0xf100u;

// Quarter turns clockwise that bring a shape drawn pointing right onto each arrow's
// direction: left 2, up 3, right 0, down 1.
constexpr int arrowTurns(int32_t code) {
    return (static_cast<int>(*tile::tableRow(code).throws) + 2) % 4;
}

// Sides of a one-way floor: bit k is the side k quarter turns clockwise from the top.
enum Side : unsigned { Top = 1, Right = 2, Bottom = 4, Left = 8 };

// Which edges let the block in, from the directions of movement its row admits. Moving down,
// the block comes in over the top edge; moving left, over the right edge.
constexpr unsigned entrySides(int32_t code) {
    const uint8_t moving = tile::tableRow(code).sides;
    return (moving & tile::kMovingDown ? Top : 0u) | (moving & tile::kMovingUp ? Bottom : 0u) |
           (moving & tile::kMovingLeft ? Right : 0u) | (moving & tile::kMovingRight ? Left : 0u);
}

// The arrow pointing right, on the half-size grid; the others are its quarter turns.
HalfGrid arrowMark(int32_t code) {
    constexpr std::array<Point, 7> right{{{5, 12}, {16, 12}, {16, 5}, {27, 16},
                                          {16, 27}, {16, 20}, {5, 20}}};
    HalfGrid shape = HalfGrid::of([&](float x, float y) { return insidePolygon(right, x, y); });
    return shape.turned(arrowTurns(code));
}

// A chevron on the top edge pointing in; the other edges take its quarter turns. Small
// enough that the chevrons of two neighbouring sides never touch.
const HalfGrid entryChevron = HalfGrid::fromRows({
    "....##....##....",
    ".....##..##.....",
    "......####......",
    ".......##.......",
}, 0, 2);
const HalfGrid entryBar = HalfGrid::fromRows({"################", "################"});

// Visits still needed, as the pips of a die's face: 3 x 3 cell pips in the corners, a
// 4 x 4 one in the middle, two more halfway down the sides for six. Up to four, each count
// adds pips where the smaller one has none. A floor needing up to six visits is drawn from
// its row's count alone.
struct Pip {
    int x, y, w, h;
};
constexpr Pip kTopLeft{2, 2, 3, 3}, kBottomRight{11, 11, 3, 3}, kTopRight{11, 2, 3, 3},
    kBottomLeft{2, 11, 3, 3}, kMiddle{6, 6, 4, 4}, kLeftSide{2, 6, 3, 4}, kRightSide{11, 6, 3, 4};

struct Face {
    int visits;
    std::vector<Pip> pips;
};

const Face kFaces[] = {
    {2, {kTopLeft, kBottomRight}},
    {3, {kTopLeft, kBottomRight, kMiddle}},
    {4, {kTopLeft, kBottomRight, kTopRight, kBottomLeft}},
    {5, {kTopLeft, kBottomRight, kTopRight, kBottomLeft, kMiddle}},
    {6, {kTopLeft, kBottomRight, kTopRight, kBottomLeft, kLeftSide, kRightSide}},
};

HalfGrid visitPips(int visits) {
    for (const Face& face : kFaces) {
        if (face.visits != visits) continue;
        HalfGrid pips;
        for (const Pip& pip : face.pips) pips.fillRect(pip.x, pip.y, pip.w, pip.h);
        return pips;
    }
    throw std::logic_error("no die face for " + std::to_string(visits) + " visits");
}

const HalfGrid infinitySign = HalfGrid::fromRows({
    "...###....###...",
    "..#...#..#...#..",
    "..#....##....#..",
    "..#....##....#..",
    "..#...#..#...#..",
    "...###....###...",
}, 0, 5);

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
    // Rims two pixels wide, so the grid of slabs still shows at half size.
    c.fillRect(0, 0, tileSize, 2, lighten(base, 0.22f));
    c.fillRect(0, 2, 2, tileSize - 2, lighten(base, 0.22f));
    c.fillRect(0, 0, tileSize - 1, 1, lighten(base, 0.3f));
    c.fillRect(2, tileSize - 2, tileSize - 2, 1, darken(base, 0.2f));
    c.fillRect(tileSize - 2, 2, 1, tileSize - 3, darken(base, 0.2f));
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
    paintSlab(slab, mix(p.floor, p.brick, 0.14f * static_cast<float>(stage)), p.seam, floorSeed);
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
    // Each crack point opens the whole 2 x 2 square it lies in, so even the first cracks
    // show at half size.
    for (auto [x, y] : crack) {
        if (!kept(x, y)) continue;
        c.fillRect(x & ~1, y & ~1, 2, 2, p.hole, 0.8f);
    }
}

void paintArrow(Canvas& c, const Palette& p, int32_t code) {
    paintFloorBase(c, p);
    paintMark(c, arrowMark(code), p.arrow, p.arrowEdge);
}

// A dark slab marked with a golden infinity sign: it never wears out.
void paintEndlessFloor(Canvas& c, const Palette& p, int32_t) {
    paintSlab(c, p.goldSlab, darken(p.goldSlab, 0.5f), floorSeed ^ 0x9u);
    paintMark(c, infinitySign, p.gold, p.ink);
}

// Open edges carry a chevron pointing in; closed edges a thick dark bar.
void paintEntryFloor(Canvas& c, const Palette& p, int32_t code) {
    paintFloorBase(c, p);
    unsigned open = entrySides(code);
    for (int turns = 0; turns < 4; ++turns) {
        if (open & (1u << turns)) continue;
        paintCells(c, entryBar.turned(turns), p.entryBar);
    }
    for (int turns = 0; turns < 4; ++turns)
        if (open & (1u << turns)) paintMark(c, entryChevron.turned(turns), p.chevron, p.ink);
}

// Multi-visit floors: one pip per visit still needed.
void paintMultiFloor(Canvas& c, const Palette& p, int32_t code) {
    paintFloorBase(c, p);
    paintMark(c, visitPips(tile::visitsOf(code)), p.pip, p.ink);
}


// The pictures of the tile table these painters draw.
namespace {
const PainterFor floorPainter{tile::Picture::Floor, paintFloor};
const PainterFor crumblingPainter{tile::Picture::Crumbling, paintCrumbling};
const PainterFor arrowPainter{tile::Picture::Arrow, paintArrow};
const PainterFor endlessFloorPainter{tile::Picture::EndlessFloor, paintEndlessFloor};
const PainterFor entryFloorPainter{tile::Picture::EntryFloor, paintEntryFloor};
const PainterFor multiFloorPainter{tile::Picture::MultiFloor, paintMultiFloor};
} // namespace

} // namespace velmora::art
