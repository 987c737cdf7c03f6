/*
 * Keeps the latest win beside a running count, so that a caller can spot a new win even when it
 * equals the one before.
 */
#include "app/overlays/level_won.h"

namespace velmora {
namespace {

uint32_t wonCount = 0;
std::optional<LevelWon> lastWon;

} // namespace

void noteLevelWon(const LevelWon& won) {
    lastWon = won;
    ++wonCount;
}

uint32_t levelsWonCount() { return wonCount; }
std::optional<LevelWon> lastLevelWon() { return lastWon; }

} // namespace velmora
