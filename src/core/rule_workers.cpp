/*
 * Holds the workers that carry out moves and timed board changes, and lets callers wait for them
 * or ask whether a move is still under way. The constructor ties each worker to a name and a body;
 * moves then launch them through ruleWorkers(), as startSlide does with the slide of its
 * direction. Slides, boosts and settlers are arrays, the first two indexed by Direction.
 */
#include "core/rule_workers.h"

#include "core/boosts.h"
#include "core/cool_down.h"
#include "core/doors_and_gates.h"
#include "core/settle.h"
#include "core/slides.h"
#include "core/tile_workers.h"

#include <string>

namespace velmora {
namespace {

struct NamedBody {
    const char* name;
    void (*body)();
};

// Indexed by Direction.
constexpr NamedBody kSlideBodies[] = {
    {"slideLeft", &slideLeft}, {"slideUp", &slideUp},
    {"slideRight", &slideRight}, {"slideDown", &slideDown}};
// Row order matters: arrow 20 throws right, index 2, so the third row must be boostRight.
constexpr NamedBody kBoostBodies[] = {
    {"boostLeft", &boostLeft}, {"boostUp", &boostUp},
    {"boostRight", &boostRight}, {"boostDown", &boostDown}};

} // namespace

RuleWorkers::RuleWorkers()
    : openDoors("openDoors", &velmora::openDoors, WorkerScope::Level),
      tickGates("tickGates", &velmora::tickGates, WorkerScope::Level),
      coolDownInput("coolDownInput", &velmora::coolDownInput),
      decayTiles("decayTiles", &velmora::decayTiles),
      cycleTeleporters("cycleTeleporters", &velmora::cycleTeleporters),
      sparkleBackground("sparkleBackground", &velmora::sparkleBackground) {
    // One loop fills both arrays, so boosts needs as many slots as slides.
    for (size_t d = 0; d < slides.size(); ++d) {
        slides[d] = std::make_unique<Worker>(kSlideBodies[d].name, kSlideBodies[d].body,
                                             WorkerScope::Level);
        boosts[d] = std::make_unique<Worker>(kBoostBodies[d].name, kBoostBodies[d].body,
                                             WorkerScope::Level);
    }
    for (size_t slot = 0; slot < settlers.size(); ++slot) {
        // Captured by value, because the body runs after this loop variable is gone.
        const int index = static_cast<int>(slot);
        settlers[slot] = std::make_unique<Worker>("settleBoard " + std::to_string(index),
                                                  [index] { runSettleSlot(index); },
                                                  WorkerScope::Level);
    }
}

void RuleWorkers::waitOneShots() {
    for (auto& worker : slides) worker->wait();
    for (auto& worker : boosts) worker->wait();
    tickGates.wait();
    openDoors.wait();
    for (auto& worker : settlers) worker->wait();
    coolDownInput.wait();
}

// A momentary answer that leaves out coolDownInput, although waitOneShots waits for it. A slide
// that ends on an arrow runs the boost inside its own body, so it still counts as running here.
bool RuleWorkers::moveRunning() const {
    const auto anyRunning = [](const auto& workers) {
        for (const auto& worker : workers)
            if (worker->running()) return true;
        return false;
    };
    return anyRunning(slides) || anyRunning(boosts) || anyRunning(settlers) ||
           tickGates.running() || openDoors.running();
}

void RuleWorkers::waitTileWorkers() {
    decayTiles.wait();
    cycleTeleporters.wait();
    sparkleBackground.wait();
}

// Built on the first call; every later call returns the same instance.
RuleWorkers& ruleWorkers() {
    static RuleWorkers workers;
    return workers;
}

} // namespace velmora
