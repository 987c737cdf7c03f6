/*
 * Defines the atomics the effect workers and the frame share, starting at rest.
 */
#include "render/board/effects_state.h"

namespace velmora {

std::atomic<int64_t> pulseCycleStart{kNoPulseCycle};
std::atomic<int32_t> flashAlpha{0};
std::atomic<int32_t> arrowOffset{0};

void resetEffects() {
    pulseCycleStart = kNoPulseCycle;
    flashAlpha = 0;
    arrowOffset = 0;
}

} // namespace velmora
