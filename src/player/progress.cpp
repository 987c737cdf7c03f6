#include "player/progress.h"

#include "core/game_state.h"
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"
#include "player/selection.h"

#include <algorithm>

namespace velmora {
namespace {

// Continue and Escape in the menu play on with the board as it stands, but a level from a
// file has been played on it since: what the player left is gone, and an empty board there
// would count as a built-in level finished. The level is loaded afresh instead.
bool resumeAfresh(int32_t level) {
    if (isCustomLevel(level) || !customLevelLoadedLast()) return false;
    currentLevel = level;
    showLevelName(level);
    launchLoadLevel();
    return true;
}

} // namespace

int32_t progressToKeep() {
    const int32_t stored = progressToStore();
    const int32_t won = wonLevelFading();
    return won == -1 ? stored : std::max(stored, std::min(won + 1, kLastLevel));
}

bool leaveLevel() {
    const int32_t level = currentLevel.load();
    if (level == -1 || selectionOpen.load() || !movesEnabled.load()) return false;
    // A level from a file is no step of the built-in progress.
    if (isCustomLevel(level)) {
        lastLeftLevel = level;
        currentLevel = -1;
        return true;
    }
    // From the highest level reached, not from `progress` alone: after a save was read, or
    // an earlier level was picked, that is one more than `progress`, and leaving a level
    // must never take a level away from the selection.
    progress = std::max(progressToStore(), level);
    lastLeftLevel = level;
    progressIsHighest = true;
    currentLevel = -1;
    return true;
}

void continueGame() {
    if (progress.load() == -1) return;
    const int32_t left = lastLeftLevel.load();
    // A level from a file is resumed only while the board still holds it.
    const bool leftUsable = left != -1 && (!isCustomLevel(left) || loadedLevel.load() == left);
    const int32_t target = leftUsable ? left : progress.load();
    clearProgressIsHighest();
    if (resumeAfresh(target)) return;
    // The last level is never resumed directly: on the empty board the completion step
    // would end the game at once instead of loading it.
    currentLevel = target == kLastLevel ? kLastLevel - 1 : target;
}

void startNewGame() {
    if (progress.load() != -1) {
        openSelection();
        return;
    }
    currentLevel = 0;
    showLevelName(0);
    launchLoadLevel();
}

bool quickResume() {
    const int32_t value = progress.load();
    if (value == -1) return false;
    // The board holds a level from a file: it goes on under its own index, so that winning
    // it never counts as a built-in level.
    const int32_t left = lastLeftLevel.load();
    const int32_t target = isCustomLevel(left) && loadedLevel.load() == left ? left : value;
    if (!resumeAfresh(target)) currentLevel = target;
    return true;
}

} // namespace velmora
