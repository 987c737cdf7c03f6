#pragma once
// Rectangles of a drawing and what the editor does with them: fill one, copy one, put a
// copy down, move one a cell. Only rows 1 to 18 are drawn on: rows 0 and 19 stay background
// in every level, so a region never reaches them.
#include "core/board.h"
#include "levels/format/level_file.h"

#include <optional>
#include <utility>
#include <vector>

namespace velmora {

inline constexpr int kFirstDrawnRow = 1;
inline constexpr int kLastDrawnRow = kRows - 2;

// Columns left..right and rows top..bottom, each end included.
struct Region {
    int left = 0;
    int top = kFirstDrawnRow;
    int right = 0;
    int bottom = kFirstDrawnRow;

    // The rectangle with these two cells at opposite corners, its rows kept to the drawn ones.
    static Region between(int cell, int other);
    // Every drawn cell of the board.
    static Region drawnRows() { return {0, kFirstDrawnRow, kColumns - 1, kLastDrawnRow}; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool contains(int cell) const;
    bool operator==(const Region&) const = default;
};

// The smallest region holding every cell of the drawn rows that is not background; nothing
// for an empty drawing.
std::optional<Region> drawingBounds(const LevelFile& level);

// The cells of a region as copied: codes row by row, and the teleporter pairs with both
// ends inside, each end as its place within the copy (column + row * width).
struct Clip {
    int width = 0;
    int height = 0;
    std::vector<int32_t> codes;
    std::vector<std::pair<int, int>> pairs;
    bool operator==(const Clip&) const = default;
};

void fillRegion(LevelFile& level, const Region& region, int32_t code);
// Drops every pair with an end inside the region.
void dropPairsIn(LevelFile& level, const Region& region);
Clip copyRegion(const LevelFile& level, const Region& region);
// Lays `clip` down with its top left corner on `corner`; what falls past the board's sides or
// off the drawn rows is left out. A pair with an end under the copy is dropped (its teleporter
// is painted over), and the copy's own pairs come along where both ends landed. Returns the
// region the copy covers.
Region putClip(LevelFile& level, const Clip& clip, int corner);
// Moves what lies in `region` one cell towards `d`, with its pairs, leaving background
// behind; the region moves with it. False, and nothing changes, when the region would
// leave the drawn rows or the board.
bool moveRegion(LevelFile& level, Region& region, Direction d);

} // namespace velmora
