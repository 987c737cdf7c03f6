#pragma once
// Keys open doors; every counted move ticks the timed gates and the move budget.
#include <cstdint>

namespace velmora {

// Worker body: opens the doors of every letter whose key was taken, then publishes the
// pickup.
void openDoors();

// Opens the doors of one key's letter only (a boost crossing that key).
void openDoorsOfKey(int32_t keyCode);

// Sets the taken flag of a key's letter.
void takeKey(int32_t keyCode);

// Worker body: counts the move and turns every timed gate.
void tickGates();

// Launches tickGates on its worker (main thread). Ticks are counted as they start and as
// they end, so that a slide can wait for the tick of its own move.
void startGateTick();
uint32_t gateTicksStarted();
// Returns once `count` gate ticks have ended.
void awaitGateTicks(uint32_t count);

} // namespace velmora
