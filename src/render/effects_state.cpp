/*
 * Holds the effect values shared between threads; resetEffects stores each separately, not as one
 * step.
 */
#include "render/effects_state.h"

namespace velmora {

std::atomic<int32_t> playerGrey{255};
std::atomic<int32_t> flashAlpha{0};
std::atomic<int32_t> arrowOffset{0};

void resetEffects() {
    playerGrey = 255;
    flashAlpha = 0;
    arrowOffset = 0;
}

} // namespace velmora
