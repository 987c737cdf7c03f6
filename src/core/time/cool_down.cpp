/*
 * Drops input for a moment after a key by clearing a shared flag that a worker sets again.
 */
#include "core/time/cool_down.h"

#include "core/time/clock.h"
#include "core/game_state.h"
#include "core/time/rule_workers.h"

namespace velmora {

void coolDownInput() {
    // Cleared again here because launch() first waits out an earlier run, which ends by setting
    // the flag.
    inputReady.store(false);
    pauseFor(kCoolDownMs);
    inputReady.store(true);
}

void startCoolDown() {
    inputReady.store(false);
    ruleWorkers().coolDownInput.launch();
}

} // namespace velmora
