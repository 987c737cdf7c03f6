/*
 * Derives the choice's bounds from the progress, so arrows and key steps share one limit.
 */
#include "player/selection_limits.h"

#include "core/game_state.h"
#include "levels/builtin/catalogue.h"
#include "player/progress_value.h"

#include <algorithm>

namespace velmora {

// Progress is -1 before any level is reached; the floor keeps level 0 open.
int32_t selectionLimit() { return std::max(highestLevelReached(), 0); }

void applyArrowRule() {
    const int32_t picked = currentLevel.load();
    leftArrowShown = picked > 0;
    rightArrowShown = picked < selectionLimit();
}

bool skipMayAdvancePreview() {
    return !selectionOpen.load() || currentLevel.load() < kLastLevel;
}

} // namespace velmora
