#include "player/progress_value.h"

#include "core/game_state.h"
#include "levels/builtin/catalogue.h"

#include <algorithm>
#include <atomic>

namespace velmora {
namespace {

// The highest level reached at the moment progressIsHighest was last cleared (start-up,
// Continue, starting a level from the selection). In play the flag is clear but completions
// raise `progress` to the level reached, so the flag alone cannot say whether the highest
// level is `progress` or `progress` + 1; the save file needs the true one, or every
// start and quit would cost the player a level.
std::atomic<int32_t> highestWhenFlagCleared{-1};

} // namespace

int32_t highestLevelReached() {
    const int32_t value = progress.load();
    if (value == -1) return -1;
    return std::min(progressIsHighest.load() ? value : value + 1, kLastLevel);
}

int32_t progressToStore() {
    const int32_t value = progress.load();
    if (value == -1 || progressIsHighest.load()) return value;
    return std::min(std::max(value, highestWhenFlagCleared.load()), kLastLevel);
}

void restoreProgress(int32_t saved) {
    progress = saved;
    progressIsHighest = false;
    highestWhenFlagCleared = highestLevelReached();
}

void clearProgressIsHighest() {
    highestWhenFlagCleared = highestLevelReached();
    progressIsHighest = false;
}

} // namespace velmora
