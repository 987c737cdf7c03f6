/*
 * Keeps the last win and a running count, so a reader that remembers the count can tell a fresh
 * win, even of the same level.
 */
#include "app/custom_levels/custom_won.h"

namespace velmora {
namespace {

uint32_t wonCount = 0;
std::optional<CustomLevelWon> lastWon;

} // namespace

void noteCustomLevelWon(const CustomLevelWon& won) {
    lastWon = won;
    ++wonCount;
}

uint32_t customLevelsWonCount() { return wonCount; }
std::optional<CustomLevelWon> lastCustomLevelWon() { return lastWon; }

} // namespace velmora
