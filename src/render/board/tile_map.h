#pragma once
// The board as one textured mesh: 600 quads of one tile each, cut from a tile sheet whose
// picture n sits at column n mod C, row n div C (C tiles per sheet row).
#include "core/board.h"
#include "files/file_stamp.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// One tile code per cell, as read from the board in one pass.
using BoardCodes = std::array<int32_t, kCellCount>;

// Reads every cell of the board once.
BoardCodes snapshotBoard();

// Rewrites `vertices` as one quad per cell of `codes` (corners top left, top right, bottom
// right, bottom left) for a sheet `sheetWidth` pixels wide. Returns false and leaves
// `vertices` untouched when the sheet cannot hold one tile per row (a zero tile size or a
// sheet narrower than a tile), since no tile could be addressed.
bool buildTileQuads(sf::VertexArray& vertices, const BoardCodes& codes, unsigned sheetWidth,
                    sf::Vector2u tileSize);
// The same for the board as it is now.
bool buildTileQuads(sf::VertexArray& vertices, unsigned sheetWidth, sf::Vector2u tileSize);

// A tile sheet file and its texture, decoded again only when the file has changed on disk.
class TileSheet {
public:
    explicit TileSheet(std::string path) : path_(std::move(path)) {}

    // Brings the texture up to the file as it is now. False when the file is gone, is no
    // regular file or cannot be decoded; the texture then keeps its last picture.
    bool refresh();
    const sf::Texture& texture() const { return texture_; }
    // Whether every pixel of the picture is fully opaque.
    bool opaque() const { return opaque_; }
    // Counts the decodes, so a mesh built on this sheet knows when to rebuild.
    unsigned decodes() const { return decodes_; }

private:
    std::string path_;
    std::optional<FileStamp> stamp_;
    sf::Texture texture_;
    unsigned decodes_ = 0;
    bool opaque_ = false;
};

// Whether every pixel of `picture` has full alpha.
bool fullyOpaque(const sf::Image& picture);

class TileMap : public sf::Drawable, public sf::Transformable {
public:
    // Brings the sheet at `path` up to date (decoding it only when its file changed) and
    // rebuilds the mesh when the board or the sheet changed since the last rebuild. False
    // when the sheet could not be read; the mesh is then left as it was.
    bool load(std::string_view path, sf::Vector2u tileSize);

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
    TileSheet& sheetAt(std::string_view path);

    // What the mesh shows now, to tell whether a rebuild has anything to do.
    struct Shown {
        const TileSheet* sheet = nullptr;
        unsigned decodes = 0;
        sf::Vector2u tileSize;
        BoardCodes codes{};
    };

    sf::VertexArray vertices;
    // Both colour sets stay decoded, so a switch shows the other sheet at once.
    std::map<std::string, TileSheet, std::less<>> sheets;
    Shown shown;
};

} // namespace velmora
