#include "tile_table.h"

#include <algorithm>
#include <array>

#include "core/tile_codes.h"
#include "tile_painters.h"

namespace velmora::art {
namespace {

struct PainterRange {
    int32_t first;
    int32_t last;
    Painter paint;
};

void paintOccupied(Canvas& c, const Palette& p, int32_t code);

constexpr std::array painters{
    PainterRange{tile::Wall, tile::Wall, paintWall},
    PainterRange{tile::CrumblingLast, tile::CrumblingFirst, paintCrumbling},
    PainterRange{tile::Floor, tile::Floor, paintFloor},
    PainterRange{tile::AltWall, tile::AltWall, paintAltWall},
    PainterRange{tile::ArrowLeft, tile::ArrowDown, paintArrow},
    PainterRange{tile::EndlessFloor, tile::EndlessFloor, paintEndlessFloor},
    PainterRange{tile::Background, tile::Background, paintBackground},
    PainterRange{tile::OccupiedFloor, tile::OccupiedMulti4, paintOccupied},
    PainterRange{tile::EntryFloorFirst, tile::EntryFloorLast, paintEntryFloor},
    PainterRange{tile::GateClosed, tile::GateOpen, paintGate},
    PainterRange{tile::DoorAFirst, tile::DoorCLast, paintDoor},
    PainterRange{tile::KeyA, tile::KeyC, paintKey},
    PainterRange{tile::MultiFloor2, tile::MultiFloor4, paintMultiFloor},
    PainterRange{tile::Ice, tile::Ice, paintIce},
    PainterRange{tile::OccupiedIce, tile::OccupiedIceGate, paintOccupied},
    PainterRange{tile::IceGateA, tile::IceGateB, paintIceGate},
    PainterRange{tile::TeleporterFirst, tile::TeleporterLast, paintTeleporter},
    PainterRange{tile::IceTrailLast, tile::IceTrailLast, paintIceTrail},
    PainterRange{tile::IceTrail2, tile::IceTrail2, paintIceTrail},
    PainterRange{tile::IceTrail3, tile::IceTrail3, paintIceTrail},
    PainterRange{tile::IceTrailFirst, tile::IceTrailFirst, paintIceTrail},
    PainterRange{tile::SparkleFadeLast, tile::SparkleFadeFirst, paintSparkleFade},
    PainterRange{tile::SparkleRiseFirst, tile::SparkleRiseLast, paintSparkleRise},
};

// What an occupied cell was before the block stood on it.
constexpr int32_t underBlock(int32_t code) {
    switch (code) {
    case tile::OccupiedEndless: return tile::EndlessFloor;
    case tile::OccupiedGate: return tile::GateOpen;
    case tile::OccupiedMulti2: return tile::MultiFloor2;
    case tile::OccupiedMulti3: return tile::MultiFloor3;
    case tile::OccupiedMulti4: return tile::MultiFloor4;
    case tile::OccupiedIce: return tile::Ice;
    case tile::OccupiedIceGate: return tile::IceGateA;
    default: return tile::Floor;
    }
}

// The block covers all but the top row and left column of its cell: only that rim
// shows, drawn as the cell underneath in the block's shadow.
void paintOccupied(Canvas& c, const Palette& p, int32_t code) {
    c = paintTile(underBlock(code), p);
    for (int i = 0; i < tileSize; ++i) {
        c.set(i, 0, darken(c.at(i, 0), 0.45f));
        if (i > 0) c.set(0, i, darken(c.at(0, i), 0.45f));
    }
}

// White is the colour of the texts and of the player's block: tiles stay just below it,
// so both always stand out from the board.
void keepBelowWhite(Canvas& c) {
    constexpr uint8_t brightest = 224;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            Colour px = c.at(x, y);
            uint8_t excess = std::min({px.r, px.g, px.b});
            if (excess <= brightest) continue;
            excess = static_cast<uint8_t>(excess - brightest);
            c.set(x, y, {static_cast<uint8_t>(px.r - excess), static_cast<uint8_t>(px.g - excess),
                         static_cast<uint8_t>(px.b - excess), px.a});
        }
    }
}

} // namespace

static_assert(sheetColumns * sheetRows > tile::HighestCode, "the sheet needs a place for every code");

Canvas paintTile(int32_t code, const Palette& palette) {
    Canvas canvas(tileSize, tileSize);
    for (const PainterRange& range : painters) {
        if (code >= range.first && code <= range.last) {
            range.paint(canvas, palette, code);
            keepBelowWhite(canvas);
            return canvas;
        }
    }
    paintUnused(canvas, palette, code);
    return canvas;
}

Canvas paintTileSheet(const Palette& palette) {
    Canvas sheet(sheetColumns * tileSize, sheetRows * tileSize);
    for (int code = 0; code < sheetColumns * sheetRows; ++code)
        sheet.blit(paintTile(code, palette), code % sheetColumns * tileSize,
                   code / sheetColumns * tileSize);
    return sheet;
}

} // namespace velmora::art
