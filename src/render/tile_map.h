#pragma once
// The board as one textured mesh: 600 quads of one tile each, cut from a tile sheet whose
// picture n sits at column n mod C, row n div C (C tiles per sheet row).
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <string>

namespace velmora {

// Rewrites `vertices` as one quad per board cell (corners top left, top right, bottom
// right, bottom left) for a sheet `sheetWidth` pixels wide. Reads every cell once. Returns
// false and leaves `vertices` untouched when the sheet cannot hold one tile per row (a
// zero tile size or a sheet narrower than a tile), since no tile could be addressed.
bool buildTileQuads(sf::VertexArray& vertices, unsigned sheetWidth, sf::Vector2u tileSize);

class TileMap : public sf::Drawable, public sf::Transformable {
public:
    // Reloads the sheet at `path` and rebuilds the mesh from the board. False when the
    // sheet could not be read; the mesh is then left as it was.
    bool load(const std::string& path, sf::Vector2u tileSize);

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    sf::VertexArray vertices;
    sf::Texture tileset;
};

} // namespace velmora
