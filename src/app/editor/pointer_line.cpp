#include "app/editor/pointer_line.h"

#include "core/board.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace velmora {
namespace {

constexpr float kTile = static_cast<float>(kTileSize);

// Along one axis: the cell the path starts in, the way it steps, and how far along the
// path (0 to 1) it meets the next cell edge and each edge after.
struct Axis {
    int cell;
    int step;
    float nextEdge;
    float perCell;
};

Axis axisOf(float from, float to) {
    const float start = from / kTile, end = to / kTile;
    const int cell = static_cast<int>(std::floor(start));
    if (end == start) return {cell, 0, std::numeric_limits<float>::infinity(), 0.f};
    const float length = std::abs(end - start);
    const int step = end > start ? 1 : -1;
    const float toEdge = step > 0 ? static_cast<float>(cell + 1) - start : start - static_cast<float>(cell);
    return {cell, step, toEdge / length, 1.f / length};
}

} // namespace

std::vector<int> cellsCrossed(sf::Vector2f from, sf::Vector2f to) {
    Axis x = axisOf(from.x, to.x);
    Axis y = axisOf(from.y, to.y);
    const int endColumn = static_cast<int>(std::floor(to.x / kTile));
    const int endRow = static_cast<int>(std::floor(to.y / kTile));
    std::vector<int> cells;
    const auto keep = [&cells](int column, int row) {
        if (column >= 0 && column < kColumns && row >= 0 && row < kRows) cells.push_back(cellAt(column, row));
    };
    keep(x.cell, y.cell);
    // One step a cell edge, as many as the two end cells lie apart: the count, not the
    // rounding of the edges' places, decides where the walk ends.
    for (int steps = std::abs(endColumn - x.cell) + std::abs(endRow - y.cell); steps > 0; --steps) {
        const bool alongX = y.cell == endRow || (x.cell != endColumn && x.nextEdge <= y.nextEdge);
        Axis& axis = alongX ? x : y;
        axis.cell += axis.step;
        axis.nextEdge += axis.perCell;
        keep(x.cell, y.cell);
    }
    return cells;
}

} // namespace velmora
