#include "render/board/tile_map.h"

#include "files/regular_file.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace velmora {

BoardCodes snapshotBoard() {
    BoardCodes codes{};
    for (int cell = 0; cell < kCellCount; ++cell) codes[cell] = board[cell].load();
    return codes;
}

bool buildTileQuads(sf::VertexArray& vertices, const BoardCodes& codes, unsigned sheetWidth,
                    sf::Vector2u tileSize) {
    const unsigned w = tileSize.x;
    const unsigned h = tileSize.y;
    if (w == 0 || h == 0 || sheetWidth < w) return false;
    const unsigned tilesPerRow = sheetWidth / w;

    vertices.setPrimitiveType(sf::Quads);
    vertices.resize(static_cast<std::size_t>(kCellCount) * 4);
    for (unsigned i = 0; i < kColumns; ++i) {
        for (unsigned j = 0; j < kRows; ++j) {
            const unsigned cell = i + j * kColumns;
            const auto n = static_cast<unsigned>(codes[cell]);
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

bool buildTileQuads(sf::VertexArray& vertices, unsigned sheetWidth, sf::Vector2u tileSize) {
    return buildTileQuads(vertices, snapshotBoard(), sheetWidth, tileSize);
}

bool TileSheet::refresh() {
    // The stamp is taken before decoding: a file replaced meanwhile is decoded again next
    // time. A file changed within the last second is decoded at every rebuild until it has
    // settled, since its stamp might not show a second change yet.
    // A sheet made unreadable changes its stamp too (chmod sets the change time), so the
    // file is opened only when its stamp says it changed.
    const std::optional<FileStamp> now = stampOf(path_);
    if (!now) return false;
    if (now == stamp_ && !now->fresh()) return true;
    if (!fileProblem(path_).empty()) return false;
    sf::Image picture;
    if (!picture.loadFromFile(path_) || !texture_.loadFromImage(picture)) return false;
    opaque_ = fullyOpaque(picture);
    stamp_ = now;
    ++decodes_;
    return true;
}

bool fullyOpaque(const sf::Image& picture) {
    const sf::Uint8* pixels = picture.getPixelsPtr();
    const std::size_t bytes = std::size_t{picture.getSize().x} * picture.getSize().y * 4;
    for (std::size_t alpha = 3; alpha < bytes; alpha += 4)
        if (pixels[alpha] != 255) return false;
    return true;
}

TileSheet& TileMap::sheetAt(std::string_view path) {
    const auto found = sheets.find(path);
    if (found != sheets.end()) return found->second;
    std::string key(path);
    return sheets.try_emplace(key, key).first->second;
}

bool TileMap::load(std::string_view path, sf::Vector2u tileSize) {
    TileSheet& sheet = sheetAt(path);
    if (!sheet.refresh()) return false;
    const BoardCodes codes = snapshotBoard();
    const bool sameSheet = shown.sheet == &sheet && shown.decodes == sheet.decodes() &&
                           shown.tileSize == tileSize;
    if (sameSheet && codes == shown.codes) return true;
    if (!buildTileQuads(vertices, codes, sheet.texture().getSize().x, tileSize)) return false;
    shown = {&sheet, sheet.decodes(), tileSize, codes};
    return true;
}

void TileMap::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    states.transform *= getTransform();
    states.texture = shown.sheet ? &shown.sheet->texture() : nullptr;
    // An opaque tile blended over anything gives the tile's own colour, so blending would
    // only make the software renderer read back every pixel of the board for nothing.
    if (shown.sheet && shown.sheet->opaque()) states.blendMode = sf::BlendNone;
    target.draw(vertices, states);
}

} // namespace velmora
