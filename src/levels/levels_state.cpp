/*
 * Puts the game, settings, progress, level flow, save-file state and custom levels back to a fresh
 * start in one call.
 */
#include "levels/levels_state.h"

#include "core/game_state.h"
#include "levels/catalogue.h"
#include "levels/level_file.h"
#include "levels/level_flow.h"
#include "levels/progress.h"
#include "levels/save_file.h"
#include "levels/settings.h"

namespace velmora {

void resetLevelsState() {
    resetGameState();
    resetSettings();
    // -1 means no progress.
    restoreProgress(-1);
    resetLevelFlow();
    resetSaveFileState();
    setCustomLevels({}, {});
}

} // namespace velmora
