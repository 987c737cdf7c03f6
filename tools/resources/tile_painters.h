#pragma once
// One painter per kind of tile. A painter draws the picture of `code` on a blank 32 x 32
// canvas; kinds with several codes (crumbling stages, door pieces, animation frames) read
// the code to pick their variant. Which painter draws a code is the `picture` of its row in
// the tile table (core/tiles/tile_table.h); the file that defines a painter also registers it for
// its picture, one line at namespace scope:
//
//     const PainterFor icePainter{tile::Picture::Ice, paintIce};
#include <cstdint>

#include "core/board.h"
#include "core/tiles/tile_table.h"

#include "canvas.h"
#include "palette.h"

namespace velmora::art {

inline constexpr int tileSize = kTileSize;

using Painter = void (*)(Canvas&, const Palette&, int32_t code);

// Registers `paint` as the painter of `picture` while the program starts.
struct PainterFor {
    PainterFor(tile::Picture picture, Painter paint);
};

// The painter registered for `picture`; nullptr when none is.
Painter painterOf(tile::Picture picture);

// Shared bases, so that everything standing on the floor stands on the same floor.
void paintSlab(Canvas& c, Colour base, Colour seam, uint32_t seed);
void paintFloorBase(Canvas& c, const Palette& p);
// The portcullis of the timed gates: down (closed) or raised into the lintel.
void paintGateBars(Canvas& c, const Palette& p, bool closed, float alpha);

void paintWall(Canvas& c, const Palette& p, int32_t code);
void paintAltWall(Canvas& c, const Palette& p, int32_t code);
void paintBackground(Canvas& c, const Palette& p, int32_t code);
void paintSparkleRise(Canvas& c, const Palette& p, int32_t code);
void paintSparkleFade(Canvas& c, const Palette& p, int32_t code);
void paintUnused(Canvas& c, const Palette& p, int32_t code);

void paintFloor(Canvas& c, const Palette& p, int32_t code);
void paintCrumbling(Canvas& c, const Palette& p, int32_t code);
void paintArrow(Canvas& c, const Palette& p, int32_t code);
void paintEndlessFloor(Canvas& c, const Palette& p, int32_t code);
void paintEntryFloor(Canvas& c, const Palette& p, int32_t code);
void paintMultiFloor(Canvas& c, const Palette& p, int32_t code);

void paintGate(Canvas& c, const Palette& p, int32_t code);
void paintDoor(Canvas& c, const Palette& p, int32_t code);
void paintKey(Canvas& c, const Palette& p, int32_t code);

void paintIce(Canvas& c, const Palette& p, int32_t code);
void paintIceTrail(Canvas& c, const Palette& p, int32_t code);
void paintIceGate(Canvas& c, const Palette& p, int32_t code);

void paintTeleporter(Canvas& c, const Palette& p, int32_t code);

} // namespace velmora::art
