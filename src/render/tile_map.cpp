/*
 * Turns the live board into one vertex array that a single draw call renders with the sheet as its
 * texture. TileMap::load reads the sheet first, because the quads need its width, then
 * buildTileQuads takes positions from the cells' places and texture coordinates from their codes.
 * Drawing reads no cell, so a changed board shows only after the mesh is built again.
 */
#include "render/tile_map.h"

#include "core/board.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace velmora {

bool buildTileQuads(sf::VertexArray& vertices, unsigned sheetWidth, sf::Vector2u tileSize) {
    const unsigned w = tileSize.x;
    const unsigned h = tileSize.y;
    if (w == 0 || h == 0 || sheetWidth < w) return false;
    // Whole tiles only: a sheet 100 pixels wide with 32 pixel tiles gives 3 per row, and the last
    // 4 pixels are never addressed.
    const unsigned tilesPerRow = sheetWidth / w;

    vertices.setPrimitiveType(sf::Quads);
    vertices.resize(static_cast<std::size_t>(kCellCount) * 4);
    for (unsigned i = 0; i < kColumns; ++i) {
        for (unsigned j = 0; j < kRows; ++j) {
            const unsigned cell = i + j * kColumns;
            // With 10 tiles per row, code 23 is cut from column 3, row 2.
            const auto n = static_cast<unsigned>(board[cell].load());
            const unsigned tu = n % tilesPerRow;
            const unsigned tv = n / tilesPerRow;
            sf::Vertex* quad = &vertices[cell * 4];

            quad[0].position = sf::Vector2f(sf::Vector2u(i * w, j * h));
            quad[1].position = sf::Vector2f(sf::Vector2u((i + 1) * w, j * h));
            quad[2].position = sf::Vector2f(sf::Vector2u((i + 1) * w, (j + 1) * h));
            quad[3].position = sf::Vector2f(sf::Vector2u(i * w, (j + 1) * h));

            quad[0].texCoords = sf::Vector2f(sf::Vector2u(tu * w, tv * h));
            quad[1].texCoords = sf::Vector2f(sf::Vector2u((tu + 1) * w, tv * h));
            quad[2].texCoords = sf::Vector2f(sf::Vector2u((tu + 1) * w, (tv + 1) * h));
            quad[3].texCoords = sf::Vector2f(sf::Vector2u(tu * w, (tv + 1) * h));
        }
    }
    return true;
}

bool TileMap::load(const std::string& path, sf::Vector2u tileSize) {
    if (!tileset.loadFromFile(path)) return false;
    return buildTileQuads(vertices, tileset.getSize().x, tileSize);
}

void TileMap::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    // Multiplied on the right, so the map's own transform applies first and the caller's after it.
    states.transform *= getTransform();
    states.texture = &tileset;
    target.draw(vertices, states);
}

} // namespace velmora
