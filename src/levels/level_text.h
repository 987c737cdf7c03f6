#pragma once
// Levels are kept as text: 20 lines of 30 characters, one character per tile code. This one
// parser turns that text into codes and checks every rule a playable level must keep; the
// build runs it over the shipped levels and tests run it over their own small boards.
#include "core/board.h"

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

struct LegendEntry {
    char character;
    int32_t code;
};

// One character per code. The first eighteen are the ones the printed grids use.
inline constexpr std::array<LegendEntry, 33> kLevelLegend{{
    {'.', 29}, {'#', 0},  {'o', 6},  {'S', 30}, {'<', 18}, {'^', 19}, {'>', 20},
    {'v', 21}, {'x', 24}, {'T', 92}, {'c', 12}, {'b', 38}, {'D', 62}, {'E', 63},
    {'F', 67}, {'H', 68}, {'K', 80}, {'L', 81}, {'p', 83},
    {'%', 1},   // crumbling wall: a wall piece that falls to Wall at the first sweep
    {'d', 36},  // one-way floors, by the moves that may enter them: down
    {'e', 40},  // down, left
    {'f', 41},  // up, left
    {'h', 44},  // right, left
    {'j', 47},  // down, up, right
    {'k', 48},  // down, right, left
    {'g', 60},  // timed gate, closed at the start
    {'I', 73},  // DoorB piece
    {'O', 79},  // DoorC piece
    {'M', 82},  // KeyC
    {'q', 84},  // MultiFloor3
    {'r', 85},  // MultiFloor4
    {'i', 86},  // Ice
}};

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

// Both of the above; throws LevelTextError listing every problem.
CodeGrid parseLevel(std::string_view text, const LevelOutline& outline);

} // namespace velmora
