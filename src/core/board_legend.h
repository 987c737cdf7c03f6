#pragma once
// The characters that stand for tile codes where boards are written as text: the level
// files and the small boards of the rules tests read the same legend.
#include <array>
#include <cstdint>

namespace velmora {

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

} // namespace velmora
