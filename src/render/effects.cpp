#include "render/effects.h"

#include "core/clock.h"
#include "core/game_state.h"
#include "render/effects_state.h"

#include <algorithm>
#include <cstdint>

namespace velmora {
namespace {

constexpr int kPulseSteps = 100;
constexpr int kPulseStepMs = 4;
constexpr int kHiddenBlockPosition = 1000;  // outside the 960 x 640 scene
constexpr int kHiddenWaitMs = 200;

constexpr int kFlashDelta = 85;
constexpr int kFlashRisingSteps = 3;
constexpr int kFlashSteps = 6;
constexpr int kFlashStepMs = 20;

constexpr int kBobSteps = 20;
constexpr int kBobStepMs = 50;
constexpr int kBobIdleMs = 1000;

// One half of a pulse: the grey moves by `delta` per step while the block is kept on the
// cell the rules name, whatever a move wrote meanwhile.
void pulseHalf(int delta) {
    for (int step = 0; step < kPulseSteps; ++step) {
        playerGrey.fetch_add(delta);
        placePlayerBlockOn(playerCell.load());
        pauseFor(kPulseStepMs);
    }
}

void bobHalf(int delta) {
    for (int step = 0; step < kBobSteps; ++step) {
        arrowOffset.fetch_add(delta);
        pauseFor(kBobStepMs);
    }
}

uint8_t channel(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

} // namespace

void pulsePlayer() {
    while (keepRunning()) {
        if (currentLevel.load() == -1) {
            playerBlockX = kHiddenBlockPosition;
            playerBlockY = kHiddenBlockPosition;
            pauseFor(kHiddenWaitMs);
            continue;
        }
        pulseHalf(-1);
        pulseHalf(+1);
    }
}

void flashScreen() {
    for (int step = 0; step < kFlashSteps; ++step) {
        const int delta = step < kFlashRisingSteps ? kFlashDelta : -kFlashDelta;
        // Alpha is an 8-bit value; runs never overlap, so it stays within 0..255 anyway.
        flashAlpha = (flashAlpha.load() + delta) & 0xFF;
        pauseFor(kFlashStepMs);
    }
}

void bobArrows() {
    while (keepRunning()) {
        bobHalf(+1);
        bobHalf(-1);
        while (!selectionOpen.load() && keepRunning()) pauseFor(kBobIdleMs);
    }
}

EffectWorkers& effectWorkers() {
    static EffectWorkers workers;
    return workers;
}

void applyPublishedEffects(SceneDrawables& scene) {
    scene.playerBlock.setPosition(static_cast<float>(playerBlockX.load()),
                                  static_cast<float>(playerBlockY.load()));
    const uint8_t grey = channel(playerGrey.load());
    scene.playerBlock.setFillColor(sf::Color(grey, grey, grey, 255));

    sf::Color flash = scene.flashOverlay.getFillColor();
    flash.a = channel(flashAlpha.load());
    scene.flashOverlay.setFillColor(flash);

    placeArrows(scene, arrowOffset.load());
}

} // namespace velmora
