#pragma once
// The legend of level grids: 20 lines of 30 characters, one character per tile code. Level
// files (level_file.h) read their grid through it and through openNeighbour; the grid-only
// reader and the rule list below serve the boards tests draw and the catalogue's promises.
#include "core/board.h"
#include "core/tiles/board_legend.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Tile codes as the board holds them (not the stored code + 1).
using CodeGrid = std::array<int32_t, kCellCount>;

std::optional<int32_t> codeOfCharacter(char character);
std::optional<char> characterOfCode(int32_t code);

class LevelTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the catalogue promises about one level: where the block starts and exactly which
// other codes (besides Background and the start) the grid holds.
struct LevelOutline {
    int32_t startCell;
    std::array<int32_t, 16> codes{};
    int codeCount = 0;

    constexpr LevelOutline(int32_t start, std::initializer_list<int32_t> otherCodes)
        : startCell(start) {
        for (int32_t code : otherCodes) codes[static_cast<size_t>(codeCount++)] = code;
    }
    constexpr std::span<const int32_t> otherCodes() const {
        return {codes.data(), static_cast<size_t>(codeCount)};
    }
};

// Reads 20 lines of 30 legend characters. Throws LevelTextError naming the line and column
// of the first fault.
CodeGrid parseLevelText(std::string_view text);

// Every rule the grid breaks, one readable sentence each; empty for a sound level:
// exactly one start, on the outline's cell; exactly the outline's codes; Background on the
// top and bottom rows; every walkable cell closed in by walls.
std::vector<std::string> levelProblems(const CodeGrid& codes, const LevelOutline& outline);

// For a walkable cell the block could leave the level from: the neighbour that is neither
// walkable nor a wall (-1 when the cell lies on the board's edge). nullopt for a cell that
// is not walkable or is closed in.
std::optional<int> openNeighbour(const CodeGrid& codes, int cell);

// Both of the above; throws LevelTextError listing every problem.
CodeGrid parseLevel(std::string_view text, const LevelOutline& outline);

} // namespace velmora
