#pragma once
// Shapes drawn on a 16 x 16 grid of 2 x 2 pixel cells. The game shows a 32 px tile at
// 16 px in its smallest window, keeping one pixel of each 2 x 2 square; a mark drawn in
// whole cells survives that, whichever of the four pixels is kept.
#include <bitset>
#include <initializer_list>
#include <string_view>

#include "canvas.h"

namespace velmora::art {

class HalfGrid {
public:
    static constexpr int cells = 16;

    HalfGrid() = default;
    // Rows of text, '#' for a filled cell, placed with their first cell at (left, top).
    static HalfGrid fromRows(std::initializer_list<std::string_view> rows, int left = 0, int top = 0);
    // Every cell whose centre (in tile pixels) lies inside the shape.
    template <class Inside>
    static HalfGrid of(Inside inside);

    bool at(int x, int y) const;
    void set(int x, int y, bool on = true);
    void fillRect(int x, int y, int w, int h);
    bool empty() const { return bits_.none(); }

    HalfGrid turned(int quarterTurns) const;  // clockwise about the tile's centre
    HalfGrid shifted(int dx, int dy) const;
    HalfGrid grown() const;                   // plus every cell touching it, diagonals too
    HalfGrid operator|(const HalfGrid& other) const;
    HalfGrid without(const HalfGrid& other) const;

private:
    std::bitset<cells * cells> bits_;
};

template <class Inside>
HalfGrid HalfGrid::of(Inside inside) {
    HalfGrid grid;
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x)
            if (inside(2.0f * static_cast<float>(x) + 1, 2.0f * static_cast<float>(y) + 1)) grid.set(x, y);
    return grid;
}

// Fills the cells of `grid` with one colour.
void paintCells(Canvas& c, const HalfGrid& grid, Colour colour, float alpha = 1);
// A mark as the game draws every meaningful sign: a dark outline one cell wide around a
// fill lit from the top left, so it reads on light and dark ground and in any colour.
void paintMark(Canvas& c, const HalfGrid& grid, Colour fill, Colour edge);

} // namespace velmora::art
