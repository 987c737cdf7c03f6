// board_match SHOT.png X Y SHEET.png LEVEL FIRST_ROW LAST_ROW: whether the screenshot shows
// nothing but built-in level LEVEL's board, as it stands before the first move, on rows
// FIRST_ROW to LAST_ROW of the scene drawn 1:1 with its top-left corner at (X, Y). Every
// cell must show the tile of its code, where a background cell may be twinkling and a
// teleporter turning; the block's start cell is passed over. Prints each cell that shows
// something else and exits 1 when there is one.
#include "core/board.h"
#include "core/tiles/tile_table.h"
#include "levels/builtin/catalogue.h"

#include <SFML/Graphics/Image.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace velmora;

constexpr unsigned kTile = static_cast<unsigned>(kTileSize);
// Mean difference a channel may show and still be the same picture: scaling and the
// window's colours move a tile's pixels a little.
constexpr double kSameTile = 12.0;

// The pictures a cell holding `code` may show before the first move.
std::vector<int32_t> allowedPictures(int32_t code) {
    std::vector<int32_t> pictures{code};
    if (code == tile::Background) {
        for (int32_t c = tile::SparkleFadeLast; c <= tile::SparkleFadeFirst; ++c) pictures.push_back(c);
        for (int32_t c = tile::SparkleRiseFirst; c <= tile::SparkleRiseLast; ++c) pictures.push_back(c);
    }
    if (code >= tile::TeleporterFirst && code <= tile::TeleporterLast)
        for (int32_t c = tile::TeleporterFirst; c <= tile::TeleporterLast; ++c) pictures.push_back(c);
    return pictures;
}

double meanDifference(const sf::Image& shot, unsigned x0, unsigned y0, const sf::Image& sheet, int32_t code) {
    const unsigned perRow = sheet.getSize().x / kTile;
    const unsigned sx = static_cast<unsigned>(code) % perRow * kTile;
    const unsigned sy = static_cast<unsigned>(code) / perRow * kTile;
    double total = 0;
    for (unsigned y = 0; y < kTile; ++y)
        for (unsigned x = 0; x < kTile; ++x) {
            const sf::Color a = shot.getPixel(x0 + x, y0 + y);
            const sf::Color b = sheet.getPixel(sx + x, sy + y);
            total += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    return total / (kTile * kTile * 3);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: board_match SHOT.png X Y SHEET.png LEVEL FIRST_ROW LAST_ROW\n");
        return 2;
    }
    sf::Image shot, sheet;
    if (!shot.loadFromFile(argv[1]) || !sheet.loadFromFile(argv[4])) return 2;
    const auto left = static_cast<unsigned>(std::atoi(argv[2]));
    const auto top = static_cast<unsigned>(std::atoi(argv[3]));
    const int level = std::atoi(argv[5]);
    const int firstRow = std::atoi(argv[6]);
    const int lastRow = std::atoi(argv[7]);
    if (left + kColumns * kTile > shot.getSize().x || top + kRows * kTile > shot.getSize().y) return 2;
    buildLevelTables();
    const LevelGrid& stored = grid(level);
    int strays = 0;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int32_t code = stored[static_cast<std::size_t>(cellAt(column, row))] - 1;
            if (code == tile::OccupiedFloor) continue;
            const unsigned x = left + static_cast<unsigned>(column) * kTile;
            const unsigned y = top + static_cast<unsigned>(row) * kTile;
            double best = 1e9;
            for (const int32_t picture : allowedPictures(code))
                best = std::min(best, meanDifference(shot, x, y, sheet, picture));
            if (best > kSameTile) {
                std::printf("cell %d,%d (code %d) differs by %.1f\n", column, row, code, best);
                ++strays;
            }
        }
    return strays == 0 ? 0 : 1;
}
