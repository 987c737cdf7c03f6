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

// A move that starts a slide and a gate tick announces the tick first; the slide waits
// for it before it scans the board, so it sees the gates already turned.
void announceGateTick();
void awaitGateTick();

} // namespace velmora
