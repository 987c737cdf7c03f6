#pragma once
// Timed screen effects. The three workers only publish values (effects_state.h and the
// block position of core/game_state.h); the fade is stepped on the main thread.
#include "core/worker.h"
#include "render/scene.h"

#include <cstdint>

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

struct FadeStep {
    uint8_t alpha;  // the alpha to draw this frame
    bool ended;     // the fade is over: advance the level now
};
// One frame of the completion fade: 30 more alpha, at most 255; reaching 255 ends the
// fade at once, with the alpha back to 0 so the next level shows without the overlay.
FadeStep stepCompletionFade(uint8_t alpha);

} // namespace velmora
