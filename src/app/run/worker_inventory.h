#pragma once
// The game's worker threads, gathered in one place. Each is a Worker (one sf::Thread
// created once, always running the same body) owned by the part whose rule it runs:
//
//   rules   settleBoard x24, openDoors, tickGates, coolDownInput, boosts x4, slides x4
//           (each run ends by itself); decayTiles, cycleTeleporters, sparkleBackground
//           (endless)
//   levels  loadLevel; levelFolderReading (the custom levels' folder), stopped when
//           asked (each run ends by itself)
//   render  flashScreen (ends by itself); pulsePlayer, bobArrows (endless)
//   app     aidSearch (the aids), parSearch (the custom levels' pars), each ending when
//           it has nothing left to answer
//
// The app starts the five endless ones and stops them on every way out: an sf::Thread's
// destructor waits for its run, so a worker still looping would keep the process alive.
#include "core/time/worker.h"

#include <array>

namespace velmora {

// Reaches a worker object of another part (they are created on first use).
using EndlessWorker = Worker& (*)();

// Started while the window opens, in this order; sparkleBackground follows just before
// the loop, once the level tables exist.
extern const std::array<EndlessWorker, 4> kStartedWithTheWindow;
extern const EndlessWorker kStartedWithTheLoop;
// The order a close stops them in.
extern const std::array<EndlessWorker, 5> kStopOrder;

void startWindowWorkers();
void startLoopWorker();

// Asks every endless worker to stop at its next turn or pause, then waits for each in
// stop order; then drops the aids' questions and the pars still to prove, stops the level
// folder's reading, and waits for them. Cooperative: a thread is never killed wherever it happens to stand.
void stopEndlessWorkers();

// Every teleport lights the screen: the move that ends in one launches the flash worker.
void connectTeleportFlash();

} // namespace velmora
