#include "tile_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "core/tiles/tile_codes.h"
#include "tile_painters.h"

namespace velmora::art {
namespace {

std::array<Painter, tile::kPictureCount>& registeredPainters() {
    static std::array<Painter, tile::kPictureCount> painters{};
    return painters;
}

// The block covers all but the top row and left column of its cell: only that rim
// shows, drawn as the cell underneath in the block's shadow.
void paintOccupied(Canvas& c, const Palette& p, int32_t code) {
    c = paintTile(tile::tableRow(code).drawnUnder, p);
    for (int i = 0; i < tileSize; ++i) {
        c.set(i, 0, darken(c.at(i, 0), 0.45f));
        if (i > 0) c.set(0, i, darken(c.at(0, i), 0.45f));
    }
}

const PainterFor occupiedPainter{tile::Picture::Occupied, paintOccupied};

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

PainterFor::PainterFor(tile::Picture picture, Painter paint) {
    registeredPainters()[static_cast<size_t>(picture)] = paint;
}

Painter painterOf(tile::Picture picture) { return registeredPainters()[static_cast<size_t>(picture)]; }

Canvas paintTile(int32_t code, const Palette& palette) {
    Canvas canvas(tileSize, tileSize);
    const tile::Picture picture = tile::tableRow(code).picture;
    const Painter paint = painterOf(picture);
    if (!paint)
        throw std::logic_error("no painter is registered for picture " +
                               std::to_string(static_cast<int>(picture)) + " of code " +
                               std::to_string(code));
    paint(canvas, palette, code);
    if (picture != tile::Picture::Unused) keepBelowWhite(canvas);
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
