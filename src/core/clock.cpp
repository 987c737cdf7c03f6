/*
 * Routes pauses through one replaceable clock and holds the flag that ends endless workers.
 */
#include "core/clock.h"

#include <SFML/System/Sleep.hpp>

#include <atomic>

namespace velmora {
namespace {

class RealClock final : public Clock {
public:
    void pause(int milliseconds) override { sf::sleep(sf::milliseconds(milliseconds)); }
};

RealClock realClock;
std::atomic<Clock*> currentClock{&realClock};
std::atomic<bool> stopRequested{false};

} // namespace

void pauseFor(int milliseconds) {
    if (stopRequested.load()) return;
    clock().pause(milliseconds);
}

Clock& clock() { return *currentClock.load(); }

void setClock(Clock* replacement) { currentClock.store(replacement ? replacement : &realClock); }

bool keepRunning() { return !stopRequested.load(); }

void requestEndlessStop() {
    // The flag goes up before the interrupt: a worker released from its pause then finds
    // keepRunning false and cannot start another pause.
    stopRequested.store(true);
    clock().interrupt();
}

void clearEndlessStop() { stopRequested.store(false); }

} // namespace velmora
