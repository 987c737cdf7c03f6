#include "render/board/effects.h"

#include "core/board.h"
#include "core/time/clock.h"
#include "core/game_state.h"
#include "render/board/effects_state.h"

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

constexpr int kPulseCycleSteps = 2 * kPulseSteps;
constexpr int kWhite = 255;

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
        // The grey of every 4 ms step follows from the clock (pulseGreyAfter), and the
        // block is put on playerCell whenever a frame is drawn during the cycle (see
        // applyPublishedEffects): the worker sleeps through the cycle instead of waking
        // 250 times a second.
        pulseCycleStart = clock().now();
        pauseFor(kPulseCycleSteps * kPulseStepMs);
        placePlayerBlockOn(playerCell.load());
        pulseCycleStart = kNoPulseCycle;
    }
}

int pulseGreyAfter(int64_t elapsedMs) {
    const auto steps = static_cast<int>(
        std::min<int64_t>(std::max<int64_t>(elapsedMs, 0) / kPulseStepMs + 1, kPulseCycleSteps));
    return steps <= kPulseSteps ? kWhite - steps : kWhite - kPulseCycleSteps + steps;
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
    // During a pulse cycle the block sits on playerCell, as the pulse's steps put it there
    // every 4 ms whatever a move wrote; between cycles it is wherever it was last put.
    const int64_t cycleStart = pulseCycleStart.load();
    const bool pulsing = cycleStart != kNoPulseCycle;
    if (pulsing) {
        const int cell = playerCell.load();
        scene.playerBlock.setPosition(static_cast<float>(columnOf(cell) * kTileSize + 1),
                                      static_cast<float>(rowOf(cell) * kTileSize + 1));
    } else {
        scene.playerBlock.setPosition(static_cast<float>(playerBlockX.load()),
                                      static_cast<float>(playerBlockY.load()));
    }
    const uint8_t grey =
        channel(pulsing ? pulseGreyAfter(clock().now() - cycleStart) : kWhite);
    scene.playerBlock.setFillColor(sf::Color(grey, grey, grey, 255));

    sf::Color flash = scene.flashOverlay.getFillColor();
    flash.a = channel(flashAlpha.load());
    scene.flashOverlay.setFillColor(flash);

    placeArrows(scene, arrowOffset.load());
}

} // namespace velmora
