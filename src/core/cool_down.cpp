/*
 * Closes input for kCoolDownMs, on a worker when begun by startCoolDown.
 */
#include "core/cool_down.h"

#include "core/clock.h"
#include "core/game_state.h"
#include "core/rule_workers.h"

namespace velmora {

void coolDownInput() {
    inputReady.store(false);
    pauseFor(kCoolDownMs);
    inputReady.store(true);
}

void startCoolDown() {
    // Closed before the launch, so no input slips in before the worker runs.
    inputReady.store(false);
    ruleWorkers().coolDownInput.launch();
}

} // namespace velmora
