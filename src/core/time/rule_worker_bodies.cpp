// Which body each rule worker runs, and the one inventory built with them. This file stands
// above every body: the bodies launch workers through the inventory, never the other way.
#include "core/move/boosts.h"
#include "core/time/cool_down.h"
#include "core/move/doors_and_gates.h"
#include "core/time/rule_workers.h"
#include "core/move/settle.h"
#include "core/move/slides.h"
#include "core/time/tile_workers.h"

namespace velmora {
namespace {

constexpr RuleBodies kRuleBodies{
    .slides = {{{"slideLeft", &slideLeft}, {"slideUp", &slideUp},
                {"slideRight", &slideRight}, {"slideDown", &slideDown}}},
    .boosts = {{{"boostLeft", &boostLeft}, {"boostUp", &boostUp},
                {"boostRight", &boostRight}, {"boostDown", &boostDown}}},
    .settleSlot = &runSettleSlot,
    .openDoors = &openDoors,
    .tickGates = &tickGates,
    .coolDownInput = &coolDownInput,
    .decayTiles = &decayTiles,
    .cycleTeleporters = &cycleTeleporters,
    .sparkleBackground = &sparkleBackground,
};

} // namespace

RuleWorkers& ruleWorkers() {
    static RuleWorkers workers(kRuleBodies);
    return workers;
}

} // namespace velmora
