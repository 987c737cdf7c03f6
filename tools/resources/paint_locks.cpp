// Timed gates, doors and keys. Each letter has its colour and also its shape (A round,
// B square, C triangle), drawn on the key's bow and on every piece of its door, so the
// letters stay apart for players who cannot tell the colours apart. Every sign is drawn
// on the half-size grid, so it survives the smallest window.
#include <array>

#include "core/tiles/tile_codes.h"
#include "half_grid.h"
#include "noise.h"
#include "tile_painters.h"

namespace velmora::art {
namespace {

enum Arm : unsigned { ArmLeft = 1, ArmRight = 2, ArmUp = 4, ArmDown = 8 };

// The six pieces of a door, in code order within a letter: a horizontal run, the four
// corners, a vertical run. Arms reach the edges where the next piece joins.
constexpr std::array<unsigned, 6> doorArms{
    ArmLeft | ArmRight, ArmLeft | ArmUp, ArmRight | ArmUp,
    ArmLeft | ArmDown,  ArmRight | ArmDown, ArmUp | ArmDown,
};

// The letters' signs, 7 x 7 cells with a hole in the middle: a ring, a square frame and a
// triangle, apart at half size by their corners and their top.
const std::array<HalfGrid, 3> letterSigns{
    HalfGrid::fromRows({"..###..", ".#####.", "#######", "###.###", "#######", ".#####.", "..###.."}),
    HalfGrid::fromRows({"#######", "#######", "##...##", "##...##", "##...##", "#######", "#######"}),
    HalfGrid::fromRows({"...#...", "..###..", "..###..", ".##.##.", ".##.##.", "#######", "#######"}),
};

// The key's blade: a shaft two cells thick ending in two teeth.
const HalfGrid keyBlade = HalfGrid::fromRows({
    "#######",
    "#######",
    "..##.##",
    "..##.##",
    "..##...",
}, 7, 6);

bool inDoorBand(unsigned arms, int x, int y) {
    constexpr int lo = 6;
    constexpr int hi = 25;
    bool across = y >= lo && y <= hi;
    bool along = x >= lo && x <= hi;
    if (across && along) return true;
    if (across && x < lo) return arms & ArmLeft;
    if (across && x > hi) return arms & ArmRight;
    if (along && y < lo) return arms & ArmUp;
    if (along && y > hi) return arms & ArmDown;
    return false;
}

// The gate's iron: a lintel and two posts framing the cell, and when closed, four bars
// and a cross bar between them. Raised, the bars leave stubs under the lintel.
HalfGrid gateIron(bool closed) {
    HalfGrid iron;
    iron.fillRect(0, 0, 16, 2);
    iron.fillRect(0, 2, 1, 14);
    iron.fillRect(15, 2, 1, 14);
    int barEnd = closed ? 16 : 4;
    for (int x : {3, 6, 9, 12}) iron.fillRect(x, 2, 1, barEnd - 2);
    if (closed) iron.fillRect(1, 8, 14, 1);
    return iron;
}

} // namespace

void paintGateBars(Canvas& c, const Palette& p, bool closed, float alpha) {
    HalfGrid iron = gateIron(closed);
    paintCells(c, iron.grown().without(iron), p.ink, alpha * 0.8f);
    paintCells(c, iron, p.metal, alpha);
    // A lit edge along the lintel and down each bar: a touch of relief, not a sign.
    c.fillRect(0, 0, tileSize, 1, lighten(p.metal, 0.4f), alpha);
    for (int x : {6, 12, 18, 24}) c.fillRect(x, 4, 1, (closed ? tileSize : 8) - 4, lighten(p.metal, 0.4f), alpha);
}

void paintGate(Canvas& c, const Palette& p, int32_t code) {
    paintFloorBase(c, p);
    paintGateBars(c, p, code == tile::GateClosed, 1.0f);
}

void paintDoor(Canvas& c, const Palette& p, int32_t code) {
    int letter = tile::tableRow(code).door;
    unsigned arms = doorArms[static_cast<size_t>((code - tile::DoorAFirst) % 6)];
    Colour colour = p.keys[letter];
    paintFloorBase(c, p);
    c.fillRect(0, 0, tileSize, tileSize, p.ink, 0.45f);
    Rng grain(0xd002u);
    bool horizontal = arms & (ArmLeft | ArmRight);
    for (int y = 0; y < tileSize; ++y) {
        for (int x = 0; x < tileSize; ++x) {
            if (!inDoorBand(arms, x, y)) continue;
            // Planks run along the door; their joints every 5 pixels across it.
            int across = horizontal ? y : x;
            Colour px = scaled(colour, grain.between(0.92f, 1.05f));
            if ((across - 6) % 5 == 4) px = darken(colour, 0.3f);
            bool edgeBefore = !inDoorBand(arms, x - 1, y) || !inDoorBand(arms, x, y - 1);
            bool edgeAfter = !inDoorBand(arms, x + 1, y) || !inDoorBand(arms, x, y + 1);
            if (edgeAfter && x < tileSize - 1 && y < tileSize - 1) px = darken(colour, 0.55f);
            else if (edgeBefore && x > 0 && y > 0) px = lighten(colour, 0.4f);
            c.set(x, y, px);
        }
    }
    paintMark(c, letterSigns[static_cast<size_t>(letter)].shifted(4, 4), lighten(colour, 0.7f), p.ink);
}

// A key lying on the floor, its bow the letter's sign.
void paintKey(Canvas& c, const Palette& p, int32_t code) {
    int letter = tile::tableRow(code).key;
    paintFloorBase(c, p);
    HalfGrid bow = letterSigns[static_cast<size_t>(letter)].shifted(1, 4);
    paintMark(c, bow | keyBlade, p.keys[letter], p.ink);
}


// The pictures of the tile table these painters draw.
namespace {
const PainterFor gatePainter{tile::Picture::Gate, paintGate};
const PainterFor doorPainter{tile::Picture::Door, paintDoor};
const PainterFor keyPainter{tile::Picture::Key, paintKey};
} // namespace

} // namespace velmora::art
