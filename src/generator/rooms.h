#pragma once
// The pieces of a route that cover an area cell by cell, where the decisions are: rooms, and
// loops that come back to the cell they leave.
#include "generator/route_plan.h"

#include <cstdint>

namespace velmora::generator {

// Each tries a few directions and shapes from the head and returns false, leaving the plan
// as it was, when none fits.

// A rectangle (with a corner cut off now and then) covered by a path from the cell it is
// entered by to a cell on its edge.
bool addRoom(Plan& plan, Random& random, int longSide, int shortSide);
// A loop that comes back to the cell it leaves (the hub, which holds `hub`): a room of `wide`
// by `deep` cells with the hub in a corner (or only that room's edge, round a pillar),
// covered from the hub's one neighbour to its other, `laps` times; its cells hold `ring`.
// The block leaves the hub on its far side. Rooms with an even number of cells close.
bool addLoop(Plan& plan, Random& random, int32_t hub, int32_t ring, int laps, int wide, int deep);

} // namespace velmora::generator
