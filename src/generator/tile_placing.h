#pragma once
// Tiles laid on a route already carved, where the route shows they make sense: a gate on a
// floor the block reaches when the gates stand open, a key on the way before the door it
// opens, a one-way floor that admits the block from where the route comes and bars the
// sides it does not.
#include "generator/route_plan.h"

#include <cstdint>
#include <vector>

namespace velmora::generator {

// A timed gate in place of a floor the route steps onto after an odd number of counted moves
// (the gates are open then).
bool placeGate(Plan& plan, Random& random);
// A key on a floor of the route, and doors of its letter (one of each code given) on floors
// the route reaches later.
bool placeKeyAndDoors(Plan& plan, Random& random, int32_t key, const std::vector<int32_t>& doors);
// A one-way floor of `code` where the route steps in by a side it admits, preferring floors
// with other floors beside them (the sides it bars are then ways in).
bool placeOneWay(Plan& plan, Random& random, int32_t code);

} // namespace velmora::generator
