/*
 * Stores a shape as one bit per cell and derives new shapes from it by turning, shifting, growing
 * and combining. Those operations return a fresh grid and leave the original alone; only set and
 * fillRect change one in place. The paint functions then turn each filled cell into a 2 x 2 pixel
 * square on a canvas.
 */
#include "half_grid.h"

#include <string_view>

namespace velmora::art {

HalfGrid HalfGrid::fromRows(std::initializer_list<std::string_view> rows, int left, int top) {
    HalfGrid grid;
    int y = top;
    for (std::string_view row : rows) {
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i] == '#') grid.set(left + static_cast<int>(i), y);
        ++y;
    }
    return grid;
}

// Cells outside the grid read as empty, which paintMark relies on when it looks at neighbours of
// border cells.
bool HalfGrid::at(int x, int y) const {
    return x >= 0 && y >= 0 && x < cells && y < cells && bits_[static_cast<size_t>(y * cells + x)];
}

void HalfGrid::set(int x, int y, bool on) {
    if (x >= 0 && y >= 0 && x < cells && y < cells) bits_[static_cast<size_t>(y * cells + x)] = on;
}

void HalfGrid::fillRect(int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j);
}

HalfGrid HalfGrid::turned(int quarterTurns) const {
    HalfGrid out = *this;
    // The double remainder brings negative turns into 0 to 3: -1 becomes 3.
    for (int t = 0; t < (quarterTurns % 4 + 4) % 4; ++t) {
        HalfGrid next;
        // One clockwise turn sends (x, y) to (15 - y, x), so the top left cell (0, 0) lands at the
        // top right, (15, 0).
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x)
                if (out.at(x, y)) next.set(cells - 1 - y, x);
        out = next;
    }
    return out;
}

// Cells pushed past the border are lost, so shifting back does not restore them.
HalfGrid HalfGrid::shifted(int dx, int dy) const {
    HalfGrid out;
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x)
            if (at(x, y)) out.set(x + dx, y + dy);
    return out;
}

// Joins nine shifted copies of the original, not of the growing result, so the shape spreads by
// exactly one cell.
HalfGrid HalfGrid::grown() const {
    HalfGrid out = *this;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) out = out | shifted(dx, dy);
    return out;
}

HalfGrid HalfGrid::operator|(const HalfGrid& other) const {
    HalfGrid out = *this;
    out.bits_ |= other.bits_;
    return out;
}

HalfGrid HalfGrid::without(const HalfGrid& other) const {
    HalfGrid out = *this;
    out.bits_ &= ~other.bits_;
    return out;
}

void paintCells(Canvas& c, const HalfGrid& grid, Colour colour, float alpha) {
    for (int y = 0; y < HalfGrid::cells; ++y)
        for (int x = 0; x < HalfGrid::cells; ++x)
            if (grid.at(x, y)) c.fillRect(2 * x, 2 * y, 2, 2, colour, alpha);
}

void paintMark(Canvas& c, const HalfGrid& grid, Colour fill, Colour edge) {
    // Only the ring around the mark is painted here. A mark touching the border has no outline on
    // that side, as grown cannot reach beyond the grid.
    paintCells(c, grid.grown().without(grid), edge);
    for (int y = 0; y < HalfGrid::cells; ++y) {
        for (int x = 0; x < HalfGrid::cells; ++x) {
            if (!grid.at(x, y)) continue;
            // Light falls from the top left: the cells on that rim of the mark are lit,
            // the ones on the far rim shaded, by a pixel-wide touch that halving may drop.
            c.fillRect(2 * x, 2 * y, 2, 2, fill);
            if (!grid.at(x, y - 1)) c.fillRect(2 * x, 2 * y, 2, 1, lighten(fill, 0.35f));
            if (!grid.at(x - 1, y)) c.fillRect(2 * x, 2 * y, 1, 2, lighten(fill, 0.35f));
            // Shade goes on last, so a lone cell keeps its lit top row while its bottom row, left
            // pixel included, ends dark.
            if (!grid.at(x, y + 1)) c.fillRect(2 * x, 2 * y + 1, 2, 1, darken(fill, 0.2f));
        }
    }
}

} // namespace velmora::art
