/*
 * Launches the endless workers through tables of accessor functions, and on close stops and waits
 * for them before the aids and custom levels.
 */
#include "app/run/worker_inventory.h"

#include "app/aids/aids.h"
#include "app/custom_levels/custom_levels_screen.h"
#include "core/time/clock.h"
#include "core/time/events.h"
#include "core/time/rule_workers.h"
#include "render/board/effects.h"

namespace velmora {
namespace {

Worker& bob() { return effectWorkers().bob; }
Worker& pulse() { return effectWorkers().pulse; }
Worker& decay() { return ruleWorkers().decayTiles; }
Worker& cycle() { return ruleWorkers().cycleTeleporters; }
Worker& sparkle() { return ruleWorkers().sparkleBackground; }

} // namespace

// The tables hold functions, not workers, so building them at start-up creates no thread object.
const std::array<EndlessWorker, 4> kStartedWithTheWindow{bob, cycle, decay, pulse};
const EndlessWorker kStartedWithTheLoop = sparkle;
const std::array<EndlessWorker, 5> kStopOrder{sparkle, cycle, decay, pulse, bob};

void startWindowWorkers() {
    for (EndlessWorker worker : kStartedWithTheWindow) worker().launch();
}

void startLoopWorker() { kStartedWithTheLoop().launch(); }

void stopEndlessWorkers() {
    // Must precede the waits: an endless body returns only once asked, and asking all first lets
    // them wind down together.
    requestEndlessStop();
    for (EndlessWorker worker : kStopOrder) worker().wait();
    aids::stopAids();
    stopCustomLevelsWorkers();
}

void connectTeleportFlash() {
    onTeleportFlash = [] { effectWorkers().flash.launch(); };
}

} // namespace velmora
