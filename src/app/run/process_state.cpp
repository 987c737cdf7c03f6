#include "app/run/process_state.h"

#include "app/aids/aids.h"
#include "app/aids/solution_show.h"
#include "app/editor/editor_session.h"
#include "app/window/fullscreen.h"
#include "app/window/fullscreen_file.h"
#include "app/screens/menu.h"
#include "app/screens/screens.h"
#include "core/time/clock.h"
#include "core/move/move_count.h"
#include "player/levels_state.h"
#include "player/records.h"
#include "render/board/effects_state.h"

namespace velmora {

void resetProcessState() {
    // The aids' worker first: it must not answer about a board the reset is replacing.
    aids::resetAids();
    aids::resetSolutionShow();
    // The editor's check runs on a thread of its own: stopped with the rest of the session.
    editor::close();
    resetLevelsState();
    forgetRecords();
    setMovesMade(0);
    resetEffects();
    resetMenu();
    resetFullscreen();
    resetFullscreenFile();
    resetScreenParts();
    clearEndlessStop();
}

} // namespace velmora
