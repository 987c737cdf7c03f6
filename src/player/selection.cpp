/*
 * Each key changes `currentLevel` if the bounds 0..selectionLimit() allow it, then reloads the
 * board as a preview with moves off; confirming turns moves on and loads the picked level afresh.
 */
#include "player/selection.h"

#include "core/game_state.h"
#include "levels/builtin/catalogue.h"
#include "player/level_flow.h"
#include "player/progress_value.h"


namespace velmora {
namespace {

void reloadPreview() {
    applyArrowRule();
    launchLoadLevel();
    movesEnabled = false;
}

} // namespace

void openSelection() {
    selectionOpen = true;
    // With a limit of 12 the preview opens on 12, with 29 on 28, and with no progress on 0.
    const int32_t limit = selectionLimit();
    // Like Continue, the selection never opens on the last level; one step right reaches it.
    currentLevel = limit == kLastLevel ? kLastLevel - 1 : limit;
    applyArrowRule();
    movesEnabled = false;
    launchLoadLevel();
}

void stepSelectionLeft() {
    const int32_t picked = currentLevel.load();
    if (picked > 0) currentLevel = picked - 1;
    reloadPreview();
}

void stepSelectionRight() {
    const int32_t picked = currentLevel.load();
    if (picked < selectionLimit()) currentLevel = picked + 1;
    reloadPreview();
}

void confirmSelection() {
    clearProgressIsHighest();
    selectionOpen = false;
    movesEnabled = true;
    launchLoadLevel();
    showLevelName(currentLevel.load());
}

} // namespace velmora
