#pragma once
// The route of one candidate level: rooms for the decisions, joined by corridors and by the
// mechanics its kinds ask for, then the tiles laid on the route. Sizes grow with the band;
// `growth` (-3..3) moves them up or down when earlier candidates rated out of the band.
#include "generator/kind_set.h"
#include "generator/route_plan.h"

#include <optional>

namespace velmora::generator {

std::optional<Plan> composePlan(int band, const KindSet& kinds, int growth, Random& random);

} // namespace velmora::generator
