#pragma once
// Values the effect workers publish for the main thread, which copies them onto the scene
// before each frame (applyPublishedEffects). The block's position is published in
// core/game_state.h, beside the rules that move it.
#include <atomic>
#include <cstdint>

namespace velmora {

// When the block's current pulse cycle began (clock milliseconds), kNoPulseCycle between
// cycles. The grey at any moment of a cycle follows from it (pulseGreyAfter).
inline constexpr int64_t kNoPulseCycle = -1;
extern std::atomic<int64_t> pulseCycleStart;
extern std::atomic<int32_t> flashAlpha;   // alpha of the flash overlay, 0..255
extern std::atomic<int32_t> arrowOffset;  // how far both arrows stand towards the centre

// Every effect value back to rest (white block, clear flash, arrows home).
void resetEffects();

} // namespace velmora
