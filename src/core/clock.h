#pragma once
// The one pause every worker takes. The game pauses on the real clock (sf::sleep); tests
// swap in a virtual clock so that timed rules run deterministically on real threads.

namespace velmora {

class Clock {
public:
    virtual ~Clock() = default;
    virtual void pause(int milliseconds) = 0;
    // A worker run is about to start / has just ended (the virtual clock counts them).
    virtual void workerStarted() {}
    virtual void workerEnded() {}
    // Endless workers were asked to stop: release every pause at once.
    virtual void interrupt() {}
};

// Pauses the calling worker. Returns at once while endless workers are being stopped, so a
// stop never waits for a long pause to run out.
void pauseFor(int milliseconds);

Clock& clock();
// Replaces the clock; nullptr restores the real one. Only while no worker runs.
void setClock(Clock* replacement);

// Cooperative stop of the endless workers: each checks `keepRunning` at every turn of its
// loop, and every pause returns at once once a stop was asked for.
bool keepRunning();
void requestEndlessStop();
void clearEndlessStop();

} // namespace velmora
