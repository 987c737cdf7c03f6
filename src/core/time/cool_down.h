#pragma once
// The short pause after every handled key press, so that a held key is thinned out.

namespace velmora {

inline constexpr int kCoolDownMs = 50;

// Worker body: inputReady clear for 50 ms, then set again.
void coolDownInput();

// Main loop: clears inputReady on the calling thread, so the very next event is already
// dropped, then launches coolDownInput on its worker.
void startCoolDown();

} // namespace velmora
