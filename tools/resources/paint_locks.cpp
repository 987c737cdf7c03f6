// Timed gates, doors and keys. Each letter has its colour and also its shape (A round,
// B square, C triangle), drawn on the key's bow and on every piece of its door, so the
// letters stay apart for players who cannot tell the colours apart.
#include <array>
#include <cmath>

#include "core/tile_codes.h"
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

enum class Shape { Round, Square, Triangle };
constexpr std::array<Shape, 3> letterShapes{Shape::Round, Shape::Square, Shape::Triangle};

// The letter's symbol centred on (cx, cy), `r` its half size.
auto symbol(Shape shape, float cx, float cy, float r) {
    return [=](float x, float y) {
        float dx = x - cx;
        float dy = y - cy;
        switch (shape) {
        case Shape::Round: return dx * dx + dy * dy <= r * r;
        case Shape::Square: return std::abs(dx) <= r * 0.85f && std::abs(dy) <= r * 0.85f;
        case Shape::Triangle: {
            float top = -r;
            float bottom = r * 0.8f;
            if (dy < top || dy > bottom) return false;
            float half = (dy - top) / (bottom - top) * r * 1.1f;
            return std::abs(dx) <= half;
        }
        }
        return false;
    };
}

void paintSymbol(Canvas& c, Shape shape, float cx, float cy, float r, Colour fill, Colour edge) {
    c.fillShape(symbol(shape, cx + 0.8f, cy + 0.8f, r + 1.2f), edge, 0.4f);
    c.fillShape(symbol(shape, cx, cy, r + 1.3f), edge);
    c.fillShape(symbol(shape, cx, cy, r), fill);
}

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

} // namespace

void paintGateBars(Canvas& c, const Palette& p, bool closed, float alpha) {
    // Shadows lean towards the ink colour so the bars stand out on pale ice as well.
    Colour dark = mix(darken(p.metal, 0.45f), p.ink, 0.5f);
    int barEnd = closed ? tileSize : 9;
    for (int bar = 0; bar < 4; ++bar) {
        int x = 4 + bar * 7;
        c.fillRect(x, 3, 3, barEnd - 3, p.metal, alpha);
        c.fillRect(x, 3, 1, barEnd - 3, lighten(p.metal, 0.5f), alpha);
        c.fillRect(x + 2, 3, 1, barEnd - 3, darken(p.metal, 0.3f), alpha);
        c.fillRect(x - 1, 5, 1, barEnd - 5, dark, alpha * 0.6f);
        c.fillRect(x + 3, 5, 1, barEnd - 5, dark, alpha * 0.8f);
        if (!closed) {
            // Raised, the bars end in points hanging from the lintel.
            c.set(x + 1, barEnd, p.metal);
            c.blend(x + 1, barEnd + 1, darken(p.metal, 0.3f), alpha);
        }
    }
    if (closed) {
        c.fillRect(1, 15, 30, 3, p.metal, alpha);
        c.fillRect(1, 15, 30, 1, lighten(p.metal, 0.45f), alpha);
        c.fillRect(1, 18, 30, 1, dark, alpha * 0.6f);
    }
    c.fillRect(0, 0, tileSize, 4, darken(p.metal, 0.2f), alpha);
    c.fillRect(0, 0, tileSize, 1, lighten(p.metal, 0.4f), alpha);
    c.fillRect(0, 4, tileSize, 1, dark, alpha);
}

void paintGate(Canvas& c, const Palette& p, int32_t code) {
    paintFloorBase(c, p);
    paintGateBars(c, p, code == tile::GateClosed, 1.0f);
}

void paintDoor(Canvas& c, const Palette& p, int32_t code) {
    int letter = (code - tile::DoorAFirst) / 6;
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
    for (auto [x, y] : {std::pair{8, 8}, {23, 8}, {8, 23}, {23, 23}}) {
        c.set(x, y, lighten(colour, 0.6f));
        c.set(x + 1, y + 1, darken(colour, 0.5f));
    }
    paintSymbol(c, letterShapes[static_cast<size_t>(letter)], 15.5f, 15.5f, 5.0f,
                lighten(colour, 0.7f), p.ink);
}

// A key lying on the floor: its bow is the letter's shape, the floor showing through.
void paintKey(Canvas& c, const Palette& p, int32_t code) {
    int letter = code - tile::KeyA;
    Colour colour = p.keys[letter];
    Shape shape = letterShapes[static_cast<size_t>(letter)];
    paintFloorBase(c, p);
    auto body = [shape](float grow) {
        auto bow = symbol(shape, 9.5f, 15.5f, 6.5f + grow);
        return [=](float x, float y) {
            bool shaft = x >= 14 && x <= 28.5f + grow && y >= 14 - grow && y <= 17.5f + grow;
            bool tooth = y >= 17 && y <= 23 + grow &&
                         ((x >= 21 - grow && x <= 23.5f + grow) || (x >= 26 - grow && x <= 28.5f + grow));
            return bow(x, y) || shaft || tooth;
        };
    };
    c.fillShape(body(1.8f), p.ink, 0.3f);
    c.fillShape(body(1.2f), p.ink);
    c.fillShape(body(0), colour);
    c.fillShape([](float x, float y) { return x >= 14 && x <= 28.5f && y >= 14 && y <= 15; },
                lighten(colour, 0.45f));
    // The hole of the bow.
    Canvas floor(tileSize, tileSize);
    paintFloorBase(floor, p);
    auto hole = symbol(shape, 9.5f, 15.5f, 2.6f);
    c.fillShape(symbol(shape, 9.5f, 15.5f, 3.6f), p.ink);
    for (int y = 0; y < tileSize; ++y)
        for (int x = 0; x < tileSize; ++x)
            if (hole(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) c.set(x, y, floor.at(x, y));
    c.disc(6.5f, 11.5f, 1.1f, lighten(colour, 0.7f));
}

} // namespace velmora::art
