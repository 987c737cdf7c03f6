#include "core/time/level_generation.h"

#include "core/time/clock.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>

namespace velmora {
namespace {

// Workers share the level with each other; a new generation takes it alone.
std::shared_mutex levelMutex;
std::atomic<uint32_t> generation{0};

thread_local bool inRun = false;         // this thread runs a rule worker
thread_local bool holdsLevel = false;    // ... and holds the level right now
thread_local uint32_t runGeneration = 0; // ... launched for this generation

} // namespace

void beginLevelGeneration() {
    std::unique_lock lock(levelMutex);
    generation.fetch_add(1);
}

uint32_t currentLevelGeneration() { return generation.load(); }

bool runLevelIsCurrent() { return !inRun || runGeneration == generation.load(); }

bool pauseWithinLevel(int milliseconds) {
    if (!runLevelIsCurrent()) return false;
    {
        LevelReleased released;
        pauseFor(milliseconds);
    }
    return runLevelIsCurrent();
}

LevelRun::LevelRun(uint32_t launched) {
    levelMutex.lock_shared();
    inRun = true;
    holdsLevel = true;
    runGeneration = launched;
}

LevelRun::~LevelRun() {
    inRun = false;
    holdsLevel = false;
    levelMutex.unlock_shared();
}

LevelReleased::LevelReleased() : released_(holdsLevel) {
    if (!released_) return;
    holdsLevel = false;
    levelMutex.unlock_shared();
}

LevelReleased::~LevelReleased() {
    if (!released_) return;
    levelMutex.lock_shared();
    holdsLevel = true;
}

} // namespace velmora
