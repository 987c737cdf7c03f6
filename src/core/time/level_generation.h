#pragma once
// Each level put on the board is a generation of its own: every load, and the end of the
// game, starts a new one. A rule worker belongs to the generation it was launched in and
// acts only while that generation is on the board. Its waits are where a level can change
// under it (a boost waiting when its level is won, a settle run when the level restarts),
// so it checks after each of them, and a worker whose level is gone ends without writing.
//
// A worker's run holds the level between its waits: a new generation begins only while no
// worker is between a check and its writes, so no write of an old level ever lands on the
// next one.
#include <cstdint>

namespace velmora {

// Starts a new generation (a load, the end of the game). Returns once no worker of an
// older generation is writing.
void beginLevelGeneration();

uint32_t currentLevelGeneration();

// Inside a rule worker's run: the level it was launched for is still on the board. Always
// true outside one (tests calling a worker body directly).
bool runLevelIsCurrent();

// A rule worker's timed pause; false when its level is gone (at once, without pausing, if
// it was gone already).
[[nodiscard]] bool pauseWithinLevel(int milliseconds);

// Held by a rule worker's run from its start to its end (Worker does this).
class LevelRun {
public:
    explicit LevelRun(uint32_t generation);
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;
};

// Lets go of the level for a blocking wait that is not a pause (a worker waiting for
// another one), so that a new level can begin meanwhile. No effect outside a worker run.
class LevelReleased {
public:
    LevelReleased();
    ~LevelReleased();
    LevelReleased(const LevelReleased&) = delete;
    LevelReleased& operator=(const LevelReleased&) = delete;

private:
    bool released_;
};

} // namespace velmora
