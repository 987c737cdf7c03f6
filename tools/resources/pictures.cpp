/*
 * Builds three finished pictures, each returned as a new canvas: a contact sheet, a translucent
 * menu bar and an icon. The contact sheet stacks both palettes as enlarged, numbered tiles, then
 * adds reduced copies of each tile sheet as different kinds of colour vision see them. The layout
 * constants below serve the sheet alone; the bar and the icon use their own measures.
 */
#include "pictures.h"

#include <algorithm>
#include <cmath>

#include "colour_vision.h"
#include "core/tiles/tile_codes.h"
#include "pixel_font.h"
#include "tile_painters.h"
#include "tile_table.h"

namespace velmora::art {
namespace {

constexpr int zoom = 2;
constexpr int labelHeight = 16;
constexpr int cellWidth = tileSize * zoom + 8;
constexpr int cellHeight = tileSize * zoom + labelHeight;
constexpr int margin = 8;
constexpr Colour sheetBack = rgb(0x2a2d36);
constexpr Colour labelInk = rgb(0xe8e8f0);

void paintCodes(Canvas& c, const Palette& palette, int top) {
    for (int code = 0; code <= tile::HighestCode; ++code) {
        // % and * bind equally and run left to right, so this is (code % sheetColumns) *
        // cellWidth: codes fill a row before starting the next.
        int x = margin + code % sheetColumns * cellWidth;
        int y = top + code / sheetColumns * cellHeight;
        c.blit(paintTile(code, palette), x, y, zoom);
        // Centred under the enlarged tile, not the cell, whose extra 8 pixels are the gap to the
        // next column.
        int labelX = x + (tileSize * zoom - numberWidth(code, 2)) / 2;
        drawNumber(c, labelX, y + tileSize * zoom + 3, code, 2, labelInk);
    }
}

Canvas simulated(const Canvas& picture, Vision vision) {
    Canvas seen(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) seen.set(x, y, simulate(picture.at(x, y), vision));
    return seen;
}

// The whole sheet as the smallest window shows it, 16 px a tile, once per vision:
// normal, deuteranopia, protanopia, tritanopia from left to right, each under its initial.
constexpr int stripLabel = 12;
constexpr int stripHeight = stripLabel + sheetRows * tileSize / 2 + margin;

// The sheet is painted and halved once, then recoloured per vision. visionInitials is read with
// the same index as visions, so the two must keep the same order.
void paintStrips(Canvas& c, const Palette& palette, int top) {
    Canvas small = paintTileSheet(palette).halved();
    int x = margin;
    for (size_t v = 0; v < visions.size(); ++v) {
        drawGlyph(c, x, top, visionInitials[v], 2, labelInk);
        c.blit(simulated(small, visions[v]), x, top + stripLabel);
        x += small.width() + margin;
    }
}

} // namespace

Canvas paintContactSheet(const Palette& normal, const Palette& alternative) {
    int half = sheetRows * cellHeight;
    // Top margin, first block, gap, second block. Each rule below sits in the middle of a
    // margin-high gap: with a margin of 8, the second starts 3 pixels past codesEnd and is 2
    // thick. stripHeight already includes the space under a strip.
    int codesEnd = 2 * margin + 2 * half;
    Canvas sheet(2 * margin + sheetColumns * cellWidth, codesEnd + 2 * stripHeight + 2 * margin, sheetBack);
    paintCodes(sheet, normal, margin);
    sheet.fillRect(0, 2 * margin + half - margin / 2 - 1, sheet.width(), 2, labelInk);
    paintCodes(sheet, alternative, 2 * margin + half);
    sheet.fillRect(0, codesEnd + margin / 2 - 1, sheet.width(), 2, labelInk);
    paintStrips(sheet, normal, codesEnd + margin);
    paintStrips(sheet, alternative, codesEnd + margin + stripHeight);
    return sheet;
}

Canvas paintMenuBar() {
    constexpr int width = 700;
    constexpr int height = 68;
    constexpr float radius = 18;
    Canvas bar(width, height, {255, 255, 255, 0});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float px = static_cast<float>(x) + 0.5f;
            float py = static_cast<float>(y) + 0.5f;
            // Distance outside the rounded rectangle, negative inside.
            float qx = std::max(std::abs(px - width / 2.0f) - (width / 2.0f - radius - 2), 0.0f);
            // The extra 2 insets the shape, leaving room for its soft edge. In mid-bar, row 1 has
            // qy 18.5, so outside is 0.5 and coverage 0; row 2 gives -0.5 and full coverage.
            float qy = std::max(std::abs(py - height / 2.0f) - (height / 2.0f - radius - 2), 0.0f);
            float outside = std::hypot(qx, qy) - radius;
            float coverage = std::clamp(0.5f - outside, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            // Bright at the top, a little deeper at the bottom; a thin glossy line near
            // the top edge and a gentle fade towards the right end.
            float t = py / height;
            float shade = 1.0f - 0.22f * t;
            if (y == 4) shade = 1.0f;
            // Full strength up to x = 420, then falling linearly to 0.75 at the right end; it
            // scales alpha only, not the grey.
            float fade = 1.0f - 0.25f * std::clamp((px - width * 0.6f) / (width * 0.4f), 0.0f, 1.0f);
            uint8_t v = channel(255.0f * shade);
            bar.set(x, y, {v, v, v, channel(255.0f * coverage * fade)});
        }
    }
    return bar;
}

Canvas paintIcon(const Palette& palette) {
    Canvas icon(tileSize, tileSize);
    paintFloorBase(icon, palette);
    // The shadow goes down first, 2 pixels right and 3 down from the block, so only its right and
    // bottom strips stay visible.
    icon.fillRect(8, 9, 20, 20, palette.ink, 0.45f);
    for (int y = 6; y < 26; ++y) {
        // Lit from above, with a cool touch so the white reads as a solid block.
        float v = 250.0f - 1.6f * static_cast<float>(y - 6);
        // Blue peaks at 254 in the top row, so the tint holds over the whole gradient without
        // reaching the limit of 255.
        icon.fillRect(6, y, 20, 1, {channel(v), channel(v), channel(v + 4), 255});
    }
    // Comes after the rows, which would otherwise paint over the bevel's edges.
    icon.bevel(6, 6, 20, 20, {255, 255, 255, 255}, {150, 150, 162, 255});
    return icon;
}

} // namespace velmora::art
