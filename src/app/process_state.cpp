/*
 * Puts the process-wide state back to its start by calling the owning modules' resets; it keeps
 * none itself.
 */
#include "app/process_state.h"

#include "app/menu.h"
#include "app/screens.h"
#include "core/clock.h"
#include "levels/levels_state.h"
#include "render/effects_state.h"

namespace velmora {

void resetProcessState() {
    resetLevelsState();
    resetEffects();
    resetMenu();
    resetScreenParts();
    clearEndlessStop();
}

} // namespace velmora
