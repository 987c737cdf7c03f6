/*
 * Builds the workers from a table of bodies, then waits for them or queries them in groups. Runs
 * that end by themselves and endless ones are waited for separately, because an endless run
 * returns only after a stop request.
 */
#include "core/time/rule_workers.h"

#include <string>

namespace velmora {

// Workers given no scope are Free and never hold the level. An endless worker holding it through
// pauseFor would keep beginLevelGeneration() blocked.
RuleWorkers::RuleWorkers(const RuleBodies& bodies)
    : openDoors("openDoors", bodies.openDoors, WorkerScope::Level),
      tickGates("tickGates", bodies.tickGates, WorkerScope::Level),
      coolDownInput("coolDownInput", bodies.coolDownInput),
      decayTiles("decayTiles", bodies.decayTiles),
      cycleTeleporters("cycleTeleporters", bodies.cycleTeleporters),
      sparkleBackground("sparkleBackground", bodies.sparkleBackground) {
    for (size_t d = 0; d < slides.size(); ++d) {
        slides[d] = std::make_unique<Worker>(bodies.slides[d].name, bodies.slides[d].body,
                                             WorkerScope::Level);
        boosts[d] = std::make_unique<Worker>(bodies.boosts[d].name, bodies.boosts[d].body,
                                             WorkerScope::Level);
    }
    for (size_t slot = 0; slot < settlers.size(); ++slot) {
        const int index = static_cast<int>(slot);
        // The index is captured by value because the body outlives this loop: slot 3 becomes
        // "settleBoard 3" and always calls settleSlot(3).
        settlers[slot] = std::make_unique<Worker>("settleBoard " + std::to_string(index),
                                                  [run = bodies.settleSlot, index] { run(index); },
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

// A worker counts from launch(), even before its thread gets going. The flags are read one after
// another, not as one locked snapshot.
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

} // namespace velmora
