#pragma once
// The one pause every worker takes. The game pauses on the real clock (sf::sleep); tests
// swap in a virtual clock so that timed rules run deterministically on real threads.

#include <atomic>
#include <cstdint>

namespace velmora {

class Clock {
public:
    virtual ~Clock() = default;
    virtual void pause(int milliseconds) = 0;
    // Milliseconds since some fixed start, on the same time line as the pauses.
    virtual int64_t now() const = 0;
    // A worker run is about to start / has just ended (the virtual clock counts them).
    virtual void workerStarted() {}
    virtual void workerEnded() {}
    // Endless workers were asked to stop: release every pause at once.
    virtual void interrupt() {}
    // A pause that may first wait until `counter` moves away from `seen`, for a worker that
    // has nothing to do until then. The real clock waits so (without waking); other clocks
    // just pause, which is the same to the worker: its rounds in between would find nothing.
    virtual void pauseAfterChange(std::atomic<uint32_t>& counter, uint32_t seen, int milliseconds) {
        (void)counter;
        (void)seen;
        pause(milliseconds);
    }
};

// Pauses the calling worker. Returns at once while endless workers are being stopped, so a
// stop never waits for a long pause to run out.
void pauseFor(int milliseconds);
// pauseFor, after waiting on the real clock until `counter` is no longer `seen` (see
// Clock::pauseAfterChange). Returns at once while endless workers are being stopped.
void pauseAfterChange(std::atomic<uint32_t>& counter, uint32_t seen, int milliseconds);

Clock& clock();
// Replaces the clock; nullptr restores the real one. Only while no worker runs.
void setClock(Clock* replacement);

// Cooperative stop of the endless workers: each checks `keepRunning` at every turn of its
// loop, and every pause returns at once once a stop was asked for.
bool keepRunning();
void requestEndlessStop();
void clearEndlessStop();

} // namespace velmora
