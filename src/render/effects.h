#pragma once
// Timed screen effects. The three workers only publish values (effects_state.h and the
// block position of core/game_state.h). The completion fade is stepped by the level
// flow's completion step and reaches the frame as FrameInfo::fadeAlpha.
#include "core/worker.h"
#include "render/scene.h"

namespace velmora {

// Endless: breathes the block's grey down and back (100 steps of 4 ms each way) while
// keeping it on playerCell; hides it out of the scene while the main menu is shown.
void pulsePlayer();
// One run: lights the scene for six steps of 20 ms and leaves the overlay clear again.
void flashScreen();
// Endless: moves the selection arrows 20 units towards the centre and back, then idles
// until the selection is open.
void bobArrows();

struct EffectWorkers {
    Worker pulse{"pulsePlayer", pulsePlayer};
    Worker flash{"flashScreen", flashScreen};
    Worker bob{"bobArrows", bobArrows};
};
// The one set of effect workers; the app launches them (pulse and bob at start-up, flash
// after every teleport) and stops the endless two on every way out.
EffectWorkers& effectWorkers();

// Copies the published block position and grey, flash alpha and arrow offset onto the
// scene. Main thread, before each frame.
void applyPublishedEffects(SceneDrawables& scene);

} // namespace velmora
