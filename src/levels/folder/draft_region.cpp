/*
 * Works on rectangles of a level's cells and keeps the teleporter pairs in step with the tiles.
 * Copying turns cells and pair ends into places relative to the rectangle, and putting a clip down
 * turns them back into board cells, cutting off what does not fit. Moving is built from these
 * steps: copy, drop pairs, fill with background, put down one cell further. The functions change
 * the level they are given and keep no state, so undo is up to the caller.
 */
#include "levels/folder/draft_region.h"

#include "core/tiles/tile_codes.h"

#include <algorithm>

namespace velmora {
namespace {

int32_t& codeOf(LevelFile& level, int column, int row) {
    return level.codes[static_cast<std::size_t>(cellAt(column, row))];
}

bool onDrawnRows(int column, int row) {
    return column >= 0 && column < kColumns && row >= kFirstDrawnRow && row <= kLastDrawnRow;
}

// One covered end is enough to drop the whole pair, so no pair is left with a single end.
void dropPairsWhere(LevelFile& level, auto covered) {
    std::erase_if(level.teleporters,
                  [&](const TeleporterPair& pair) { return covered(pair.first) || covered(pair.second); });
}

} // namespace

// The cells may come in either order. Rows are clamped before they are compared: cells on rows 0
// and 5 give rows 1 to 5, and two cells on row 19 give row 18 alone.
Region Region::between(int cell, int other) {
    const auto drawnRow = [](int c) { return std::clamp(rowOf(c), kFirstDrawnRow, kLastDrawnRow); };
    return {std::min(columnOf(cell), columnOf(other)), std::min(drawnRow(cell), drawnRow(other)),
            std::max(columnOf(cell), columnOf(other)), std::max(drawnRow(cell), drawnRow(other))};
}

bool Region::contains(int cell) const {
    return isOnBoard(cell) && columnOf(cell) >= left && columnOf(cell) <= right && rowOf(cell) >= top &&
           rowOf(cell) <= bottom;
}

std::optional<Region> drawingBounds(const LevelFile& level) {
    std::optional<Region> bounds;
    for (int row = kFirstDrawnRow; row <= kLastDrawnRow; ++row)
        for (int column = 0; column < kColumns; ++column) {
            if (level.codes[static_cast<std::size_t>(cellAt(column, row))] == tile::Background) continue;
            if (!bounds) {
                // Rows are scanned downwards, so the first tile found fixes the top for good and
                // the bottom is simply the latest row with a tile. Left and right still need
                // comparing, as a later row may reach further either way.
                bounds = Region{column, row, column, row};
                continue;
            }
            bounds->left = std::min(bounds->left, column);
            bounds->right = std::max(bounds->right, column);
            bounds->bottom = row;
        }
    return bounds;
}

void fillRegion(LevelFile& level, const Region& region, int32_t code) {
    for (int row = region.top; row <= region.bottom; ++row)
        for (int column = region.left; column <= region.right; ++column) codeOf(level, column, row) = code;
}

void dropPairsIn(LevelFile& level, const Region& region) {
    dropPairsWhere(level, [&](int cell) { return region.contains(cell); });
}

Clip copyRegion(const LevelFile& level, const Region& region) {
    Clip clip{region.width(), region.height(), {}, {}};
    for (int row = region.top; row <= region.bottom; ++row)
        for (int column = region.left; column <= region.right; ++column)
            clip.codes.push_back(level.codes[static_cast<std::size_t>(cellAt(column, row))]);
    // In a copy 4 wide taken from column 3, row 5, the cell at column 5, row 7 gets place 2 + 2 *
    // 4 = 10.
    const auto place = [&](int cell) { return columnOf(cell) - region.left + (rowOf(cell) - region.top) * clip.width; };
    for (const TeleporterPair& pair : level.teleporters)
        if (region.contains(pair.first) && region.contains(pair.second))
            clip.pairs.emplace_back(place(pair.first), place(pair.second));
    return clip;
}

Region putClip(LevelFile& level, const Clip& clip, int corner) {
    const int left = columnOf(corner), top = std::clamp(rowOf(corner), kFirstDrawnRow, kLastDrawnRow);
    // The part of the clip that lands: 4 rows put down at row 17 cover rows 17 and 18 only.
    const Region covered{left, top, std::min(left + clip.width, kColumns) - 1,
                         std::min(top + clip.height - 1, kLastDrawnRow)};
    // Old pairs must go before the clip's own are added below, or those would be dropped too.
    dropPairsIn(level, covered);
    for (int row = 0; row < clip.height; ++row)
        for (int column = 0; column < clip.width; ++column)
            if (onDrawnRows(left + column, top + row))
                codeOf(level, left + column, top + row) = clip.codes[static_cast<std::size_t>(column + row * clip.width)];
    // Undoes the numbering of copyRegion: place 10 in a clip 4 wide is column 2, row 2 from the
    // corner. An end that was cut off gives nothing, and its pair is then skipped.
    const auto cellOf = [&](int place) -> std::optional<int> {
        const int column = left + place % clip.width, row = top + place / clip.width;
        if (!onDrawnRows(column, row)) return std::nullopt;
        return cellAt(column, row);
    };
    for (const auto& [first, second] : clip.pairs)
        if (const auto a = cellOf(first), b = cellOf(second); a && b) level.teleporters.push_back({*a, *b});
    return covered;
}

bool moveRegion(LevelFile& level, Region& region, Direction d) {
    const int dx = d == Direction::Left ? -1 : d == Direction::Right ? 1 : 0;
    const int dy = d == Direction::Up ? -1 : d == Direction::Down ? 1 : 0;
    const Region moved{region.left + dx, region.top + dy, region.right + dx, region.bottom + dy};
    // Two opposite corners suffice for a rectangle. The test comes before any change, so a refused
    // move leaves level and region as they were.
    if (!onDrawnRows(moved.left, moved.top) || !onDrawnRows(moved.right, moved.bottom)) return false;
    const Clip clip = copyRegion(level, region);
    // Pairs inside go with the copy; a pair reaching out keeps its outer end.
    std::vector<TeleporterPair> reaching;
    // Collected before dropPairsIn, which removes them along with the pairs wholly inside.
    for (const TeleporterPair& pair : level.teleporters)
        if (region.contains(pair.first) != region.contains(pair.second)) reaching.push_back(pair);
    dropPairsIn(level, region);
    fillRegion(level, region, tile::Background);
    putClip(level, clip, cellAt(moved.left, moved.top));
    // Only the end inside the old region moves; one row down adds kColumns to the cell index.
    const auto shifted = [&](int cell) { return region.contains(cell) ? cell + dx + dy * kColumns : cell; };
    for (const TeleporterPair& pair : reaching) {
        const int outer = region.contains(pair.first) ? pair.second : pair.first;
        if (moved.contains(outer)) continue;  // its teleporter is painted over
        level.teleporters.push_back({shifted(pair.first), shifted(pair.second)});
    }
    region = moved;
    return true;
}

} // namespace velmora
