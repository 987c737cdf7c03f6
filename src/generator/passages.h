#pragma once
// The pieces of a route that lead from one area to the next: corridors, throws along an
// arrow's line, slides over ice, jumps between teleporters.
#include "generator/route_plan.h"

#include <optional>

namespace velmora::generator {

// Each tries a few directions and shapes from the head and returns false, leaving the plan
// as it was, when none fits.

// A straight corridor of `length` cells, turning once now and then.
bool addCorridor(Plan& plan, Random& random, int length);
// An arrow beside the head that throws the block `first` along a corridor to a wall, or to a
// second arrow that turns the throw to `turn` (across `first`) and on to a wall.
bool addThrow(Plan& plan, Random& random, Direction first, std::optional<Direction> turn);
// A line of ice the block slides over onto a floor.
bool addSlide(Plan& plan, Random& random, int length);
// A teleporter beside the head, paired with one far away beside the next cell of the route.
bool addTeleport(Plan& plan, Random& random);

} // namespace velmora::generator
