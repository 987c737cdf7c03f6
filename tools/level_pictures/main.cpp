// velmora-level-pictures SHEET FOLDER: draws every built-in level with the tiles of SHEET, as
// the game shows it before the first move, at half size (480 x 320), into FOLDER/level_NN.png,
// and writes FOLDER/names.txt ("NN name" per line, UTF-8) for the captions of a contact sheet.
#include "core/board.h"
#include "files/windows1252.h"
#include "levels/builtin/catalogue.h"

#include <SFML/Graphics/Image.hpp>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using namespace velmora;

// For each level, drawLevel composes the full-size board from the tile sheet, halved shrinks it,
// and main saves the result before adding the level's line to the name list. The sheet is decoded
// once and only read afterwards. The work is done on sf::Image pixels in main memory, so no window
// is opened.
constexpr auto kTile = static_cast<unsigned>(kTileSize);


sf::Image drawLevel(const sf::Image& sheet, int level) {
    const unsigned perRow = sheet.getSize().x / kTile;
    sf::Image board;
    board.create(kColumns * kTile, kRows * kTile);
    const LevelGrid& stored = grid(level);
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Stored codes count from 1, sheet tiles from 0, row by row. With 10 tiles a row, a stored
        // 24 becomes 23: column 3, row 2.
        const auto code = static_cast<unsigned>(stored[static_cast<size_t>(cell)] - 1);
        const sf::IntRect tile(static_cast<int>(code % perRow * kTile),
                               static_cast<int>(code / perRow * kTile), kTile, kTile);
        board.copy(sheet, static_cast<unsigned>(cell % kColumns) * kTile,
                   static_cast<unsigned>(cell / kColumns) * kTile, tile);
    }
    return board;
}

// Each pixel the mean of a 2 x 2 block.
sf::Image halved(const sf::Image& image) {
    sf::Image half;
    // Rounding down drops an odd last row or column, which keeps 2 * x + 1 and 2 * y + 1 inside
    // the source.
    half.create(image.getSize().x / 2, image.getSize().y / 2);
    for (unsigned y = 0; y < half.getSize().y; ++y) {
        for (unsigned x = 0; x < half.getSize().x; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (unsigned dy = 0; dy < 2; ++dy) {
                for (unsigned dx = 0; dx < 2; ++dx) {
                    const sf::Color c = image.getPixel(2 * x + dx, 2 * y + dy);
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                }
            }
            // The sums reach 1020, too much for a Uint8, so narrowing comes after the division,
            // which rounds down: 1019 / 4 gives 254.
            half.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(sum[0] / 4), static_cast<sf::Uint8>(sum[1] / 4),
                                          static_cast<sf::Uint8>(sum[2] / 4), static_cast<sf::Uint8>(sum[3] / 4)));
        }
    }
    return half;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora-level-pictures TILE_SHEET FOLDER\n");
        return 2;
    }
    sf::Image sheet;
    if (!sheet.loadFromFile(argv[1])) {
        std::fprintf(stderr, "velmora-level-pictures: cannot read the tile sheet %s\n", argv[1]);
        return 2;
    }
    buildLevelTables();
    const std::string folder = argv[2];
    std::ofstream names(folder + "/names.txt");
    for (int level = 0; level < kLevelCount; ++level) {
        char file[32];
        std::snprintf(file, sizeof file, "/level_%02d.png", level);
        // The first failed save ends the run; pictures already written stay.
        if (!halved(drawLevel(sheet, level)).saveToFile(folder + file)) {
            std::fprintf(stderr, "velmora-level-pictures: cannot write %s%s\n", folder.c_str(), file);
            return 1;
        }
        names << (level < 10 ? "0" : "") << level << ' ' << windows1252ToUtf8(levelName(Language::French, level))
              << '\n';
    }
    // Stream errors stick, so a names.txt that could not be opened shows here, after the pictures
    // are written.
    return names ? 0 : 1;
}
