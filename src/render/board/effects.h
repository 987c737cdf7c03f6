#pragma once
// Timed screen effects. The three workers only publish values (effects_state.h and the
// block position of core/game_state.h). The completion fade is stepped by the level
// flow's completion step and reaches the frame as FrameInfo::fadeAlpha.
#include "core/time/worker.h"
#include "render/board/scene.h"

#include <cstdint>

namespace velmora {

// Endless: breathes the block's grey down and back (100 steps of 4 ms each way) while
// keeping it on playerCell; hides it out of the scene while the main menu is shown. It
// publishes when each cycle begins; the frame takes the step it has reached from the clock.
void pulsePlayer();
// The grey `elapsedMs` into a pulse cycle: one step of 1 at once and then every 4 ms,
// 254 down to 155 and back up to 255, where it stays at the end of the cycle.
int pulseGreyAfter(int64_t elapsedMs);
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

// Copies the published block position (playerCell's during a pulse cycle), the pulse's
// grey, flash alpha and arrow offset onto the
// scene. Main thread, before each frame.
void applyPublishedEffects(SceneDrawables& scene);

} // namespace velmora
