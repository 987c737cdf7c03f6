/*
 * Collects tile pictures and plain colour rectangles as quads in two arrays and draws each array
 * with at most one call, pictures first. A caller asks currentTileSheet for the texture, then
 * currentTileSheetOpaque for its blending, hands both to clear, and adds pictures and marks. The
 * second call does not read the file itself, so it must follow the first.
 */
#include "render/board/tile_pictures.h"

#include "core/board.h"
#include "render/board/scene.h"
#include "render/board/tile_map.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace velmora {

namespace {

TileSheet& sheetOf(bool alternativeColours) {
    // Kept to the end of the process, never destroyed after the window's context is gone.
    static TileSheet* const normal = new TileSheet(tileSheetPath(false));
    static TileSheet* const alternative = new TileSheet(tileSheetPath(true));
    return alternativeColours ? *alternative : *normal;
}

// With `side` left at 0 all four texture coordinates coincide, which does no harm to the
// untextured marks.
void addQuad(sf::VertexArray& quads, const sf::FloatRect& place, sf::Color colour,
             sf::Vector2f texture = {}, float side = 0.f) {
    const sf::Vector2f corners[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    for (const sf::Vector2f& corner : corners)
        quads.append(sf::Vertex({place.left + corner.x * place.width, place.top + corner.y * place.height},
                                colour, {texture.x + corner.x * side, texture.y + corner.y * side}));
}

} // namespace

const sf::Texture* currentTileSheet(bool alternativeColours) {
    TileSheet& sheet = sheetOf(alternativeColours);
    // A failed refresh keeps the last picture, so nullptr comes back only while no decode has ever
    // succeeded.
    return sheet.refresh() || sheet.decodes() > 0 ? &sheet.texture() : nullptr;
}

// As the sheet stood when currentTileSheet last read it.
bool currentTileSheetOpaque(bool alternativeColours) {
    const TileSheet& sheet = sheetOf(alternativeColours);
    return sheet.decodes() > 0 && sheet.opaque();
}

void TilePictures::clear(const sf::Texture* sheet, bool opaque) {
    sheet_ = sheet;
    opaque_ = opaque;
    pictures_.clear();
    marks_.clear();
}

void TilePictures::addPicture(int32_t code, const sf::FloatRect& place) {
    if (!sheet_ || code < 0) return;
    const unsigned side = kTileSize;
    const unsigned columns = sheet_->getSize().x / side;
    // A sheet narrower than one tile would divide by zero below.
    if (columns == 0) return;
    const auto n = static_cast<unsigned>(code);
    // On a sheet 256 pixels wide with 32-pixel tiles there are 8 columns, so code 10 is column 2,
    // row 1, at corner (64, 32).
    const sf::Vector2f corner(static_cast<float>(n % columns * side), static_cast<float>(n / columns * side));
    addQuad(pictures_, place, sf::Color::White, corner, static_cast<float>(side));
}

void TilePictures::addFill(const sf::FloatRect& place, sf::Color colour) { addQuad(marks_, place, colour); }

void TilePictures::addFrame(const sf::FloatRect& place, float width, sf::Color colour) {
    const float right = place.left + place.width;
    const float bottom = place.top + place.height;
    addFill({place.left, place.top, place.width, width}, colour);
    addFill({place.left, bottom - width, place.width, width}, colour);
    // The side bars stop short of the top and bottom ones, so a translucent colour is not blended
    // twice at the corners.
    addFill({place.left, place.top + width, width, place.height - 2 * width}, colour);
    addFill({right - width, place.top + width, width, place.height - 2 * width}, colour);
}

void TilePictures::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    if (sheet_ && pictures_.getVertexCount() > 0) {
        // A copy, so that neither the texture nor the blend mode reaches the marks.
        sf::RenderStates pictureStates = states;
        pictureStates.texture = sheet_;
        // An opaque picture blended over anything gives the picture's own colour.
        if (opaque_) pictureStates.blendMode = sf::BlendNone;
        target.draw(pictures_, pictureStates);
    }
    if (marks_.getVertexCount() > 0) target.draw(marks_, states);
}

} // namespace velmora
