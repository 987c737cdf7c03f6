// The writer half of the level file format: the headers the level needs, then the grid.
#include "levels/level_file.h"

#include "core/windows1252.h"

#include <stdexcept>

namespace velmora {
namespace {

std::string cellText(int32_t cell) { return std::to_string(columnOf(cell)) + "," + std::to_string(rowOf(cell)); }

std::string gridText(const CodeGrid& codes) {
    std::string text;
    // The extra column is the line break that ends each row: 20 * (30 + 1) = 620 characters.
    text.reserve(static_cast<size_t>(kRows * (kColumns + 1)));
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = codes[static_cast<size_t>(cell)];
        const auto character = characterOfCode(code);
        // A code outside the legend throws, so the caller gets no text at all rather than a grid
        // with a hole.
        if (!character) throw std::invalid_argument("no legend character for tile code " + std::to_string(code));
        text += *character;
        // Cells run row by row, so the last column closes its line, the bottom row included.
        if (columnOf(cell) == kColumns - 1) text += '\n';
    }
    return text;
}

} // namespace

std::string writeLevelFile(const LevelFile& level) {
    std::string text;
    if (!level.name.empty()) text += "name: " + windows1252ToUtf8(level.name) + "\n";
    if (!level.nameEn.empty()) text += "name.en: " + windows1252ToUtf8(level.nameEn) + "\n";
    // A count of zero is still written; only a negative one leaves the header out.
    if (level.moves >= 0) text += "moves: " + std::to_string(level.moves) + "\n";
    for (const auto& pair : level.teleporters)
        text += "teleport: " + cellText(pair.first) + " " + cellText(pair.second) + "\n";
    return text + gridText(level.codes);
}

} // namespace velmora
