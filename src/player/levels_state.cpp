/*
 * Puts the values back through the functions of the parts that own them.
 */
#include "player/levels_state.h"

#include "core/game_state.h"
#include "levels/builtin/catalogue.h"
#include "levels/format/level_file.h"
#include "player/level_flow.h"
#include "player/progress.h"
#include "player/save_file.h"
#include "player/settings.h"

namespace velmora {

void resetLevelsState() {
    resetGameState();
    resetSettings();
    // With -1, both highestLevelReached and progressToStore answer -1 again.
    restoreProgress(-1);
    resetLevelFlow();
    resetSaveFileState();
    setCustomLevels({}, {});
}

} // namespace velmora
