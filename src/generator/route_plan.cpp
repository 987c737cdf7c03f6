/*
 * Makes the plan a route starts from and turns a carved plan into a level's grid. A new plan holds
 * one route cell, the start, which is also the head. Drawing only reads the plan: route cells keep
 * their codes, and walls are worked out from what lies around them.
 */
#include "generator/route_plan.h"

#include "core/tiles/tile_codes.h"

#include <algorithm>
#include <cstdlib>

namespace velmora::generator {

Plan::Plan() {
    codes.fill(tile::Background);
    use.fill(Use::Free);
    owner.fill(-1);
}

Plan startPlan(Random& random) {
    Plan plan;
    plan.start = cellAt(random.between(6, kColumns - 7), random.between(5, kRows - 6));
    plan.head = plan.start;
    plan.use[static_cast<size_t>(plan.start)] = Use::Route;
    plan.codes[static_cast<size_t>(plan.start)] = tile::OccupiedFloor;
    plan.owner[static_cast<size_t>(plan.start)] = 0;
    // The start counts as piece 0 and not as a room, which keeps the owner just written a valid
    // index into pieceIsRoom.
    plan.pieceIsRoom.push_back(false);
    return plan;
}


CodeGrid drawPlan(const Plan& plan) {
    CodeGrid grid;
    grid.fill(tile::Background);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto c = static_cast<size_t>(cell);
        if (plan.use[c] == Use::Route) {
            grid[c] = plan.codes[c];
            continue;
        }
        // Walls close in every route cell, corners included, so rooms read as rooms.
        bool beside = false;
        // A cell marked Use::Wall gets no special treatment: it becomes a wall because a route
        // cell touches it, and stays background otherwise.
        for (int dr = -1; dr <= 1 && !beside; ++dr)
            for (int dc = -1; dc <= 1 && !beside; ++dc) {
                const int row = rowOf(cell) + dr;
                const int column = columnOf(cell) + dc;
                if (row < 0 || row >= kRows || column < 0 || column >= kColumns) continue;
                beside = plan.use[static_cast<size_t>(cellAt(column, row))] == Use::Route;
            }
        if (beside) grid[c] = tile::Wall;
    }
    grid[static_cast<size_t>(plan.start)] = tile::OccupiedFloor;
    return grid;
}

bool isPlainStep(const Plan& plan, const Visit& visit) {
    const auto c = static_cast<size_t>(visit.cell);
    return visit.by == Arrival::Step && visit.cell != plan.start && plan.codes[c] == tile::Floor &&
           plan.visits[c] == 1;
}

} // namespace velmora::generator
